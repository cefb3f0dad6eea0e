/*
 * Shows how text is set: sample sentences in several languages and scripts, then titles, labels
 * and paragraphs under different widths and alignments. The first page also logs an error for text
 * that the fonts can't cover.
 */
#include "gallery/Pages.h"

namespace quarn::gallery {
namespace {

using namespace palette;

void Languages(Sheet sheet) {
    static const std::pair<const char*, const char*> kSamples[] = {
        {"ENGLISH", "Turn the tower & drop the ball!"},      {"DEUTSCH", "Größte Sprünge über Türme"},
        {"ITALIANO", "Più giù: la città è là, però…"},       {"ESPAÑOL", "¡Ánimo! ¿Otra misión mañana?"},
        {"PORTUGUÊS", "Parabéns, missões à vontade, força"}, {"日本語", "タワーを回してボールを落とそう！"},
        {"简体中文", "转动高塔，让小球继续下落！"},          {"FRANÇAIS", "Déjà prêt ? Ça, c’est du cœur !"},
        {"РУССКИЙ", "Вращай башню и прыгай ещё!"},
    };
    const Node column = Column(sheet.canvas, 14);
    for (const auto& [language, sentence] : kSamples) {
        // The language's name and the sentence are checked together because the card shows both. A
        // gap is only logged; the card is still built, so the result can be seen.
        if (!MissingGlyphs(std::string(language) + sentence).empty())
            log::Error("No font has all of \"{}\"", sentence);
        const Node card = Card(column).Size(980, 172);
        OutlinedLabel(card, language, 48).Tint(kGold).Top(6);
        Label(card, sentence, 50).Bottom(20);
    }
}

void Setting(Sheet sheet) {
    const Node column = Column(sheet.canvas, 22).FillWidth(50);
    Title(column, "864", 170);
    Title(column, "<color=#FFDF63FF>PERFECT!</color> x3");
    // Card and requested size stay the same while the words get longer, so differences between the
    // three lines come from the fitting alone.
    for (const char* words : {"Fits", "Shrinks until it fits its line",
                              "Shrinks a good deal further, until even this fits its line"})
        Label(Card(column).Size(820, 130), words, 72).Bottom(14);
    for (const Align align : {Align::Left, Align::Center, Align::Right}) {
        // The coloured words stand where the line may break, which tests tags and wrapping
        // together.
        const char* words =
            "Words wrap at the edge, keep their <color=#E52D55FF>colour tags</color>, and line up as asked.";
        Paragraph(Card(column).Size(820, 220), words).Aligned(align);
    }
}

} // namespace

std::vector<Page> TextPages() {
    return {{"Languages", Languages}, {"Text", Setting}};
}

} // namespace quarn::gallery
