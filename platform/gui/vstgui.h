// The whole GUI toolkit in one include, for editor code.
#pragma once

#include "platform/gui/AEffGUIEditor.h"
#include "platform/gui/CBitmap.h"
#include "platform/gui/CDrawContext.h"
#include "platform/gui/CFrame.h"
#include "platform/gui/CView.h"
#include "platform/gui/Controls.h"
#include "platform/gui/GuiTypes.h"
#include "platform/gui/MacRoman.h"
