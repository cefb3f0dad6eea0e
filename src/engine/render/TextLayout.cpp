#include "engine/render/TextLayout.h"

#include "engine/platform/Device.h"
#include "engine/render/Fonts.h"

#include <charconv>
#include <optional>

namespace engine {
namespace {

constexpr float kLineHeight = 1.2f;
constexpr float kShrinkStep = 0.96f;
/// A line may end at a phrase rather than fill up, if it keeps this share of its room.
constexpr float kFullEnough = 0.4f;
/// Lets a text fit a box that was sized from it, whatever the rounding.
constexpr float kFitTolerance = 1.001f;
/// Glyphs are not snapped to pixels, so they are rasterised finer than they show to stay sharp: by at least
/// `kOversampling`, and never by more than the square root of two, where the finest mip level stops being the
/// nearest. Each size is at most 1.345 times the one before.
constexpr float kOversampling = 1.05f;
constexpr int kRasterSizes[] = {12, 16, 21, 28, 37, 49, 65, 86, 114, 152, 200};

/// A stretch of text and the colour that its tags give it.
struct Run {
    std::string_view text;
    std::optional<Color> color;
};

struct Letter {
    char32_t character;
    fonts::Glyph glyph;
    /// With the kerning towards the next letter.
    float advance;
    std::optional<Color> color;
    Vec2 pen{0};
};

struct Line {
    std::size_t begin, end;
    float width;
    bool splitsWord = false;
};

std::optional<Color> ParseColorTag(std::string_view tag) {
    constexpr std::string_view kOpening = "<color=#";
    if (!tag.starts_with(kOpening) || !tag.ends_with('>')) return {};
    const std::string_view digits = tag.substr(kOpening.size(), tag.size() - kOpening.size() - 1);
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return {};
    if (digits.size() == 6) return Color::Hex(value);
    if (digits.size() == 8) return Color::Hex(value >> 8, float(value & 255) / 255);
    return {};
}

/// Whatever is not a well-formed tag stays in the text.
std::vector<Run> SplitAtTags(std::string_view text) {
    std::vector<Run> runs;
    std::vector<std::optional<Color>> open{std::nullopt};
    std::size_t start = 0;
    for (std::size_t at = text.find('<'); at != text.npos; at = text.find('<', at + 1)) {
        const std::size_t close = text.find('>', at);
        if (close == text.npos) break;
        const std::string_view tag = text.substr(at, close + 1 - at);
        const auto color = ParseColorTag(tag);
        if (!color && tag != "</color>") continue;
        runs.push_back({text.substr(start, at - start), open.back()});
        start = close + 1;
        if (color)
            open.push_back(color);
        else if (open.size() > 1)
            open.pop_back();
    }
    runs.push_back({text.substr(start), open.back()});
    return runs;
}

bool IsKana(char32_t c) {
    return c >= 0x3041 && c <= 0x30FA;
}
bool IsCyrillic(char32_t c) {
    return c >= 0x400 && c <= 0x52F;
}
/// Written without spaces between the words.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xFF00 && c <= 0xFFEF);
}
bool IsBlank(char32_t c) {
    return c <= ' ' || c == 0x3000;
}

bool IsHiragana(char32_t c) {
    return c >= 0x3041 && c <= 0x309F;
}

/// How good a place between two letters is to end a line, the worst first.
enum class Break { Never, Loose, Phrase, Sentence };

/// Text without spaces may break between any two of its letters, but a reader takes a line best at the end of
/// a sentence, and next best at the end of a phrase: after a blank or a comma, where a kana ending meets the
/// next word's ideograph, or after a particle that follows an ideograph or a katakana word.
Break BreakBefore(std::span<const Letter> letters, std::size_t at) {
    constexpr std::u32string_view kNeverFirst =
        U"!?.,:;%)、。，．！？：；）」』】…ー々っゃゅょッャュョァィゥェォ";
    constexpr std::u32string_view kNeverLast = U"(（「『【";
    constexpr std::u32string_view kSentenceEnds = U"。．！？";
    constexpr std::u32string_view kPauses = U"、，：；）」』】…";
    constexpr std::u32string_view kParticles = U"をはがにでともへの";
    const char32_t before = letters[at - 1].character, after = letters[at].character;
    if (IsBlank(after) || kNeverFirst.find(after) != kNeverFirst.npos) return Break::Never;
    if (kNeverLast.find(before) != kNeverLast.npos) return Break::Never;
    if (IsBlank(before) || (before == '-' && after > '9')) return Break::Phrase;
    if (!IsIdeographic(before) && !IsIdeographic(after)) return Break::Never;
    if (kSentenceEnds.find(before) != kSentenceEnds.npos) return Break::Sentence;
    const bool endsPause = kPauses.find(before) != kPauses.npos;
    const bool endsKana = IsHiragana(before) && !IsHiragana(after);
    const bool endsParticle = kParticles.find(before) != kParticles.npos && at >= 2 &&
                              IsIdeographic(letters[at - 2].character) &&
                              !IsHiragana(letters[at - 2].character);
    return endsPause || endsKana || endsParticle ? Break::Phrase : Break::Loose;
}

std::vector<Letter> ChooseLetters(std::string_view text) {
    std::vector<Letter> letters;
    for (const Run& run : SplitAtTags(text))
        for (char32_t character : fonts::DecodeUtf8(run.text))
            letters.push_back({character, {}, 0, run.color});

    // The main face has the Japanese ideographs but only some of the Chinese, which must not come in two
    // weights.
    const bool isJapanese =
        device->language.starts_with("ja") || std::ranges::any_of(letters, IsKana, &Letter::character);
    const auto faceFor = [&](char32_t character) {
        if (IsIdeographic(character) && !isJapanese) return fonts::Face::Chinese;
        return IsCyrillic(character) ? fonts::Face::Cyrillic : fonts::Face::Main;
    };
    Letter* previous = nullptr;
    for (Letter& letter : letters) {
        letter.glyph = fonts::Find(std::max(letter.character, U' '), faceFor(letter.character));
        letter.advance = letter.character == '\r' ? 0 : letter.glyph.advance;
        if (previous) previous->advance += fonts::Kerning(previous->glyph, letter.glyph);
        previous = &letter;
    }
    return letters;
}

/// As many letters from `begin` on as fit in `limit` ems, and always one, ended at the best kind of break
/// that leaves the line fairly full. Blanks at its end take no room.
Line NextLine(std::span<const Letter> letters, std::size_t begin, float limit) {
    std::optional<Line> atLast[4];
    float pen = 0, width = 0;
    std::size_t at = begin;
    for (; at < letters.size() && letters[at].character != '\n'; pen += letters[at++].advance) {
        const Letter& letter = letters[at];
        if (IsBlank(letter.character)) continue;
        const Break kind = width > 0 ? BreakBefore(letters, at) : Break::Never;
        for (int better = int(Break::Loose); better <= int(kind); ++better)
            atLast[better] = {begin, at, width};
        if (width > 0 && pen + letter.glyph.advance > limit) {
            for (int best = int(Break::Sentence); best > int(Break::Loose); --best)
                if (atLast[best] && atLast[best]->width >= kFullEnough * limit) return *atLast[best];
            return atLast[int(Break::Loose)].value_or(Line{begin, at, width, true});
        }
        width = pen + letter.glyph.advance;
    }
    return {begin, at, width};
}

std::vector<Line> BreakLines(std::span<const Letter> letters, float limit) {
    std::vector<Line> lines{NextLine(letters, 0, limit)};
    while (lines.back().end < letters.size()) {
        const std::size_t end = lines.back().end;
        lines.push_back(NextLine(letters, end + (letters[end].character == '\n'), limit));
    }
    return lines;
}

int RasterSize(float pixels) {
    for (int size : kRasterSizes)
        if (size >= pixels * kOversampling) return size;
    return std::end(kRasterSizes)[-1];
}

} // namespace

struct TextLayout::Result {
    std::string text;
    TextStyle style;
    Rect box;
    std::vector<Letter> letters;
    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{0};

    /// Breaks the lines at this size, and tells whether they then fit the box.
    bool TrySize(float candidate) {
        const auto limit = [](float length) { return length > 0 ? length * kFitTolerance : kInfinity; };
        const Vec2 room{limit(box.Size().x), limit(box.Size().y)};
        fontSize = candidate;
        lines = BreakLines(letters, style.wraps && fontSize > 0 ? room.x / fontSize : kInfinity);
        size = fontSize * Vec2{std::ranges::max(lines, {}, &Line::width).width,
                               kLineHeight * (1 + style.lineSpacing * float(lines.size() - 1))};
        return size.x <= room.x && size.y <= room.y && std::ranges::none_of(lines, &Line::splitsWord);
    }

    void Fit() {
        float candidate = std::isfinite(style.size) ? style.size : 0;
        while (!TrySize(candidate) && style.minSize > 0 && candidate > style.minSize)
            candidate = std::max(candidate * kShrinkStep, style.minSize);
    }

    void Place() {
        const float top = box.max.y - (box.Size().y - size.y) * float(style.verticalAlign) / 2;
        float baseline = top - fontSize * (kLineHeight + fonts::kCapHeight) / 2;
        for (const Line& line : lines) {
            float x = box.min.x + (box.Size().x - line.width * fontSize) * float(style.align) / 2;
            for (std::size_t i = line.begin; i < line.end; x += letters[i++].advance * fontSize)
                letters[i].pen = {x, baseline};
            baseline -= fontSize * kLineHeight * style.lineSpacing;
        }
        std::erase_if(letters, [](const Letter& letter) { return IsBlank(letter.character); });
    }
};

void TextLayout::Set(const std::string& text, const TextStyle& style, Rect box) {
    if (result_ && result_->text == text && result_->style == style && result_->box == box) return;
    auto result = std::make_shared<Result>(Result{text, style, box, ChooseLetters(text)});
    result->Fit();
    result->Place();
    result_ = std::move(result);
}

Vec2 TextLayout::Size() const {
    return result_ ? result_->size : Vec2{0};
}
float TextLayout::FontSize() const {
    return result_ ? result_->fontSize : 0;
}
int TextLayout::LineCount() const {
    return result_ ? int(result_->lines.size()) : 0;
}

void TextLayout::Paint(DrawList& list, const Mat4& matrix, Color color, float pixelsPerUnit) const {
    const float size = FontSize();
    if (size <= 0) return;
    const TextStyle& style = result_->style;
    const int pixels = RasterSize(size * pixelsPerUnit);

    const auto paintLayer = [&](float outline, float drop, auto colorOf) {
        for (const Letter& letter : result_->letters) {
            const auto& [region, rect] = fonts::Rasterise(letter.glyph, pixels, outline / style.size);
            const Vec2 pen = letter.pen - Vec2{0, drop * size / style.size};
            if (region.texture)
                list.AddQuad(region.texture, matrix, {pen + rect.min * size, pen + rect.max * size},
                             region.uv, colorOf(letter));
        }
    };
    const auto fill = [&](const Letter& letter) {
        return letter.color ? *letter.color * kWhite.WithAlpha(color.a) : color;
    };
    // The outline fades ahead of the letters, or it would show through them as dirt.
    const auto edge = [&](const Letter& letter) {
        return style.outlineColor * kWhite.WithAlpha(std::pow(fill(letter).a, 3.f));
    };

    if (style.drop != 0) paintLayer(style.outline, style.drop, edge);
    if (style.outline > 0) paintLayer(style.outline, 0, edge);
    paintLayer(0, 0, fill);
}

std::string PlainText(std::string_view text) {
    std::string plain;
    for (const Run& run : SplitAtTags(text)) plain += run.text;
    return plain;
}

std::u32string MissingGlyphs(std::string_view text) {
    std::u32string missing;
    for (const Letter& letter : ChooseLetters(text))
        if (letter.glyph.index == 0 && !IsBlank(letter.character)) missing += letter.character;
    return missing;
}

} // namespace engine
