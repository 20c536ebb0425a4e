#include "core/SettingsRecord.h"
