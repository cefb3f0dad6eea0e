#pragma once

#include "framework/base/Singleton.h"
#include "framework/prefs/PreferencesKeys.h"
#include "rewards/pickups/PickupSpawner.h"

// One letter floats in each ordinary level; spelling a whole word pays coins.
namespace quarn {

struct Letters {
    /// A to Z.
    std::vector<Template> letters;

    /// A model of the text's first letter; an empty object when there is none.
    Object& GetLetter3D(std::string_view letter) const;
};

/// The letter in the tower.
class LetterPickUp final : public Collectable {
public:
    Ref<Object> letterPosition;

    void SetLetter(Object& letter);

private:
    void OnPicked() override;
};

/// Keeps the word that is being spelled.
class LetterCollectionController final : public ToolSingletonMB<LetterCollectionController> {
public:
    static constexpr PrefKey LasCollectedLetterLevel{"Zorvik_Last_Collected_Letter_Level"};
    /// Of the current word.
    static constexpr PrefKey TotalCollectedLetters{"Zorvik_Total_Collected_Letters"};
    /// How many words have been completed.
    static constexpr PrefKey WordID{"Zorvik_Word_ID"};

    /// Used round and round.
    std::vector<std::string> words;
    Letters letters;
    /// Spells the word at `debugLevel` instead.
    bool debug = false;
    int debugLevel = 0;

    std::string currentWord, currentLetter;
    int lettersNeededToOpen = 0;
    /// A word was completed in this scene.
    bool complete = false;
    Event<> onLetterCollected;

    bool IsLetterSpawnLevel(int level) const;
    void SetWord();
    void SetLetter(Object& pickup) const;
    void LetterCollected(int level);

    bool HasEnoughLetters() const { return TotalCollectedLetters.Get() >= lettersNeededToOpen; }
    bool CanOpenChestRoom() const { return HasEnoughLetters(); }
    int LevelsToWait() const { return TotalCollectedLetters.Get() == 1 ? 1 : 2; }
    int GetFirstStickersPackAppearance() const;
    int GetStickersPackAppearamceRatio() const;

private:
    void OnFirstFrame() override;
};

/// Puts the level's letter into the tower.
class LetterCollectionManager final : public ToolSingletonMB<LetterCollectionManager>, public PickupSpawner {
public:
    /// A level gives one letter while the game runs.
    static inline Static<int> lastLevelCollected{-1};

    Template _letterTemplate;

    LetterCollectionManager() : PickupSpawner(2, 10) {}

    /// The new pickup, if there is one.
    Ref<Object> SpawnLetter();
    bool CanSpawnLetter() const;
    void SetLastLevelCollected();

private:
    void OnFirstFrame() override;
};

} // namespace quarn
