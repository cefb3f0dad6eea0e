/*
 * Decides when a level offers a letter, hangs it in the tower and records it once taken. The
 * controller keeps the progress in stored keys: an index into the word list, the letters taken
 * from that word and the level of the last one. The manager asks it whether the level is due,
 * spawns the pickup after half a second and lets the controller put the next letter on it. Picking
 * it up advances the count, shows the banner and, at the end of a word, moves on to the next.
 */
#include "rewards/letters/LetterCollection.h"

#include "framework/config/RemoteConfigsLoader.h"
#include "framework/helpers/Collections.h"
#include "framework/helpers/Strings.h"
#include "framework/services/QuarnAnalyticsManager.h"
#include "framework/services/Tracking.h"
#include "gameplay/levels/LevelManager.h"
#include "gameplay/tower/Base.h"
#include "rewards/letters/LatterCollectionBannerUI.h"

namespace quarn {

Object& Letters::GetLetter3D(std::string_view letter) const {
    // The model is found by its distance from A, so C takes index 2. Words must consist of the
    // letters A to Z, as at() throws for an index outside the list.
    return letter.empty() ? CreateObject("Letter")
                          : Instantiate(letters.at(Strings::ToUpper(letter).front() - 'A'));
}

void LetterPickUp::SetLetter(Object& letter) {
    letter.SetParent(letterPosition, Keep::Local);
}

void LetterPickUp::OnPicked() {
    LetterCollectionController::Instance()->LetterCollected(Base::currentLevel);
    // Remembering the level makes CanSpawnLetter refuse a second letter in it.
    LetterCollectionManager::Instance()->SetLastLevelCollected();
}

void LetterCollectionController::OnFirstFrame() {
    if (Remote::WyxLetterCollectionConfig->LetterCollection) SetWord();
}

int LetterCollectionController::GetFirstStickersPackAppearance() const {
    return SaturatingAdd(Remote::WyxLetterCollectionConfig->FirstTimeAppearLevel, -1);
}
int LetterCollectionController::GetStickersPackAppearamceRatio() const {
    return SaturatingAdd(Remote::WyxLetterCollectionConfig->AppearLevelInterval, -1);
}

bool LetterCollectionController::IsLetterSpawnLevel(int level) const {
    const bool isSideLevel =
        Keys::EXOTIC_BONUS_LEVELS.IsSet() || Keys::EXOTIC_BOSS_LEVELS.IsSet() || Keys::MISSION.IsSet();
    // The strict comparison makes up for the one taken off the interval: with an interval of 3 and
    // the last letter at level 10, 10 + 2 < level first holds at 13.
    return Remote::WyxLetterCollectionConfig->LetterCollection && !isSideLevel &&
           level >= GetFirstStickersPackAppearance() &&
           SaturatingAdd(LasCollectedLetterLevel.Get(), GetStickersPackAppearamceRatio()) < level;
}

void LetterCollectionController::SetWord() {
    currentWord = Strings::ToUpper(Collections::GetLooped(words, debug ? debugLevel : WordID.Get()));
    lettersNeededToOpen = int(currentWord.size());
    // The needed length must be set before this check, which compares the stored count with it. A
    // count left over from a longer word starts again at 0, which also keeps substr within the
    // word.
    if (HasEnoughLetters() || TotalCollectedLetters.Get() < 0) TotalCollectedLetters.Set(0);
    currentLetter = currentWord.substr(TotalCollectedLetters.Get(), 1);
}

void LetterCollectionController::SetLetter(Object& pickup) const {
    pickup.Get<LetterPickUp>()->SetLetter(letters.GetLetter3D(currentLetter));
}

void LetterCollectionController::LetterCollected(int level) {
    TotalCollectedLetters.Add(1);
    LasCollectedLetterLevel.Set(level);
    // The banner must get the count before the reset below, or a finished word would arrive with
    // progress 0 and pay nothing.
    LatterCollectionBannerUI::Instance()->ShowNotificationBanner(currentWord, TotalCollectedLetters.Get());
    if (HasEnoughLetters()) {
        complete = true;
        // Only the stored index moves on; currentWord and currentLetter keep their values until
        // SetWord runs again.
        WordID.Add(1);
        TotalCollectedLetters.Set(0);
    }
    Track(Constants::Tracking::LetterCollection::LetterCollected);
    onLetterCollected.Raise();
}

void LetterCollectionManager::OnFirstFrame() {
    const auto controller = LetterCollectionController::Instance();
    if (controller && controller->IsLetterSpawnLevel(Base::currentLevel))
        Invoke(0.5f, [this] { SpawnLetter(); });
}

bool LetterCollectionManager::CanSpawnLetter() const {
    return canSpawn && *Base::currentLevel != *lastLevelCollected &&
           LevelManager::instance->levelType == LevelType::NORMAL;
}

Ref<Object> LetterCollectionManager::SpawnLetter() {
    // A missed letter comes through here again, so the checks are repeated for each try.
    if (IsBonus() || !CanSpawnLetter()) return {};
    const Ref<Object> pickup = Spawn(_letterTemplate);
    if (pickup) LetterCollectionController::Instance()->SetLetter(*pickup);
    return pickup;
}

void LetterCollectionManager::SetLastLevelCollected() {
    lastLevelCollected = *Base::currentLevel;
}

} // namespace quarn
