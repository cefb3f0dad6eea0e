/*
 * Sets up collecting letters in a stage: the word list, a model for each letter of the alphabet,
 * the token that carries a letter, and the banner for the word being spelled. AddLetters is the
 * entry point: it gives the controller its words and letters, gives the manager a builder for
 * tokens, and puts the banner on a canvas of its own. Banner fills the fields of its component
 * with the nodes it makes, and starts off the screen with its coin counter invisible.
 */
#include "content/letters/Letters.h"

#include "content/gameplay/Collectables.h"
#include "content/gameplay/Paints.h"
#include "content/screens/CoinFlyIn.h"
#include "content/style/Style.h"
#include "framework/helpers/NumberText.h"
#include "rewards/letters/LatterCollectionBannerUI.h"
#include "rewards/letters/LetterCollection.h"

namespace quarn {
namespace {

using namespace palette;

constexpr int kBannerOrder = 30;
constexpr int kWordCoins = 20;
constexpr float kBannerHeight = 280, kBannerMargin = 24;

// Case is raised before the check, so "cat" passes as "CAT". An empty entry, a space or a digit
// fails on the entry itself, because Alphabet has models for A to Z alone.
std::vector<std::string> ReadWords() {
    std::vector<std::string> words;
    for (const Data& entry : Data::Load("words.json")["words"].Items()) {
        const std::string& word = words.emplace_back(Strings::ToUpper(entry.As<std::string>()));
        if (word.empty() || !std::ranges::all_of(word, [](char c) { return c >= 'A' && c <= 'Z'; }))
            entry.Fail("must be made of the letters A to Z");
    }
    return words;
}

Letters Alphabet() {
    Letters alphabet;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string name(1, letter);
        // The builder keeps its own copy of the name, as the loop's string is gone by the time the
        // alphabet is used. The letter is part of the mesh's key, so that no two letters share a
        // model.
        alphabet.letters.emplace_back(name, [name](Node root) {
            const auto model = [&] {
                return shapes::Lettering(name, 0.3f).Scaled(Vec3{2.1f}).Painted(kPaper);
            };
            Solid(root, "Glyph", SharedMesh("Letter" + name, model), Paints::Get().painted).At(0, 0, -0.45f);
        });
    }
    return alphabet;
}

Mesh Token() {
    const Mesh token =
        shapes::Cylinder(1.9f, 0.6f, 0.1f).Painted(kVideo) + shapes::Torus(1.9f, 0.3f).Painted(kCoin);
    // The disc is modelled lying down, with its axis upright; the quarter turn stands it on edge.
    return token.Turned({90, 0, 0});
}

void LetterToken(Node root) {
    auto& pickup = root.Add<LetterPickUp>();
    pickup.letterPosition =
        pickups::Collectible(pickup, PickupType::Letter, "LetterPickUp", SharedMesh("Token", Token), kVideo);
}

Node Balance(Node banner) {
    // 300 down from the card's top, which is 20 below its lower edge.
    const Node counter =
        CoinCounter(banner, NumberText(CurrencyManager::GetCurrency())).TopRight(16, kBannerHeight + 20);
    counter.Add<CanvasGroup>().alpha = 0;
    const Ref<Text> label = counter;
    CurrencyManager::CurrencyChanged.Add(label, [label](int coins) { label->text = NumberText(coins); });
    return counter;
}

void Banner(Node canvas) {
    // As wide as the screen, so that on any shape it hides the whole strip of counters over which it slides,
    // and its own balance comes down just under the one it hides.
    const Node card = Card(canvas)
                          .Named("LetterBanner")
                          .Height(kBannerHeight)
                          .FillWidth(kBannerMargin)
                          .Top(-kBannerHeight - kBannerMargin);
    auto& banner = card.Add<LatterCollectionBannerUI>();
    // The card starts at -304, just out of sight, and a slide of 328 brings it to 24, one margin
    // below the top.
    banner.distance = kBannerHeight + 2 * kBannerMargin;
    banner.backgroundComplete = Plate(card, kGold.WithAlpha(0), 40).Fill(10, 22, 10, 10);
    Caption(card, Tr("LETTERS_HINT"), 42).Size(720, 56).At(-120, 88);

    // The row keeps the whole word in the middle, and the collected part lies on it from the left.
    const Node whole =
        Label(Row(card).Size(740, 170).At(-120, -20), "", 136).Named("Word").Tint(kMuted.Lighter(0.35f));
    banner.wordBg = whole;
    banner.word = Label(whole, "", 136).Named("Collected").Fill().Tint(kVideo);
    // "Collected" fills the box of "Word" at the same text size, so with both starting at the
    // left, "CA" covers the first two letters of "CAT".
    for (const Ref<Text> text : {banner.word, banner.wordBg}) {
        text->style.align = Align::Left;
        text->style.minSize = 0;
    }

    const Node chest = card.Child("Chest").Right(130, 10);
    banner.closedChest = Icon(chest, "chest", 200);
    banner.openChest = Icon(chest, "chest_open", 220).Inactive();
    Sparkles(*banner.openChest, 130);

    const Node counter = Balance(card);
    banner.currency = counter;
    banner.m_GenericRewardAnimator = CoinFlyIn(card);
    // Needs the counter from Balance, whose icon is given here along with the coins' origin.
    banner.m_RewardAnimationData = {CoinReward(), kWordCoins, card.Child("Origin").At(-80, -300),
                                    counter.Find("Icon")};
}

} // namespace

void AddLetters(const Stage& stage) {
    const Node root = stage.scene.Child("LetterCollection");
    auto& controller = root.Add<LetterCollectionController>();
    controller.words = resources::Shared("Words", ReadWords);
    controller.letters = resources::Shared("Alphabet", Alphabet);
    root.Add<LetterCollectionManager>()._letterTemplate = {"Letter", LetterToken};
    Banner(CanvasLayer(root, "Canvas", kBannerOrder));
}

} // namespace quarn
