#include "editor/QelEditor.h"

#include "core/AQel.h"

QelEditor::QelEditor(AudioEffect* effect) : AEffEditor(effect), plugin(static_cast<AQel*>(effect)) {
    if (effect) effect->setEditor(this);
}

QelEditor::~QelEditor() = default;

void QelEditor::setParameter(std::int32_t, float) {}

void QelEditor::updateNewProgram() {}

void QelEditor::updateProgramName(long, char*) {}
