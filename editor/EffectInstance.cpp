// The plug-in as a host receives it: the effect, then its editor. This is the one place the editor is
// created; the effect only knows it through its notifications.
#include "core/AQel.h"
#include "editor/QelEditor.h"

AudioEffect* createEffectInstance(audioMasterCallback audioMaster) {
    auto* effect = new AQel(audioMaster);
    auto* editor = new QelEditor(effect);  // registers itself as the effect's editor; the effect deletes it
    effect->editorNotifications = editor;

    // Text fields start editing on a double click in a host that names itself; elsewhere on a single click.
    char product[kVstMaxProductStrLen + 1] = {};
    const bool named = effect->getHostProductString(product);
    editor->textEditStyle = named && product[0] != 0 ? long{kDoubleClickStyle} : 0L;
    return effect;
}
