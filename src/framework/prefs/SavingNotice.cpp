/*
 * Asks for the saving trouble at each update and shows or hides one notice when the answer flips
 * between none and some, choosing the text by the cause.
 */
#include "framework/prefs/SavingNotice.h"

#include "engine/platform/PreferenceStore.h"
#include "framework/localization/Localization.h"
#include "sdk/local/Dialogs.h"

namespace quarn {
namespace {

using prefs::Trouble;

const char* ReasonKey(Trouble trouble) {
    switch (trouble) {
    case Trouble::DiskFull: return "SAVE_DISK_FULL";
    case Trouble::ReadOnly: return "SAVE_READ_ONLY";
    case Trouble::FolderIsFile: return "SAVE_FOLDER_IS_FILE";
    case Trouble::NoFolder: return "SAVE_NO_FOLDER";
    case Trouble::NotAFile: return "SAVE_NOT_A_FILE";
    case Trouble::Unreadable: return "SAVE_UNREADABLE";
    // Causes without a text of their own share the general one below.
    case Trouble::None:
    case Trouble::Other: break;
    }
    return "SAVE_FAILS";
}

} // namespace

void SavingNotice::OnUpdate() {
    const Trouble trouble = prefs::SavingTrouble();
    // Only the flip counts: if DiskFull turns into ReadOnly while the notice is up, its text stays
    // as it was.
    if ((trouble != Trouble::None) == told_) return;
    told_ = trouble != Trouble::None;
    if (told_)
        notice_ = sdk::ShowNotice("warning", Localized("SAVE_NOTICE_TITLE"), Localized(ReasonKey(trouble)));
    else if (notice_)
        sdk::HideNotice(*notice_);
}

} // namespace quarn
