/*
 * Finds asset files in a list of folders, reads them up to a size limit and parses them as JSON. A
 * Data is a pointer to one node together with a share in the document that owns it, so it stays
 * valid after the Data it came from is gone. The typed readers check a value before converting it
 * and report trouble through Fail, which throws an AssetError naming the source and the path to
 * the field.
 */
#include "engine/core/Assets.h"

#include "engine/core/Static.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <fstream>
#include <set>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Searched from first to last, so a file in an earlier folder hides its namesake in a later one.
Static<std::vector<fs::path>> assetFolders;

const Json& JsonOf(const void* value) {
    return *static_cast<const Json*>(value);
}

/// The way from `from` down to `target`, such as ".rings[3].angle".
std::optional<std::string> PathTo(const Json& from, const Json& target) {
    // Compares addresses and not values, since equal values may stand in many places. The text is
    // built on the way back up: ".angle", then "[3].angle", then ".rings[3].angle".
    if (&from == &target) return "";
    if (!from.is_structured()) return {};
    for (const auto& [key, child] : from.items())
        if (const auto rest = PathTo(child, target))
            return (from.is_array() ? "[" + key + "]" : "." + key) + *rest;
    return {};
}

/// How deeply the arrays and objects of a text nest. For text that is not JSON the answer is of no use, but
/// then the parser refuses it anyway.
int NestingDepth(std::string_view text) {
    int depth = 0, deepest = 0;
    // Brackets inside strings do not count. In "a\"[" the escaped quote does not end the string,
    // so the bracket after it is still text.
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

std::string MegabytesOf(std::size_t bytes) {
    return fmt::format("{} MB", bytes >> 20);
}

template <class Vector>
Vector ReadVector(const Data& data) {
    const auto numbers = data.AsList<float>();
    if (std::ssize(numbers) != Vector::length())
        data.Fail(fmt::format("must hold {} numbers", Vector::length()));
    Vector vector;
    // The copy writes as many floats as the list holds, starting at x, so the count has to be
    // checked first.
    std::ranges::copy(numbers, &vector.x);
    return vector;
}

} // namespace

void assets::SetFolders(std::vector<fs::path> folders) {
    assetFolders = std::move(folders);
}

std::optional<fs::path> assets::Find(std::string_view name) {
    std::error_code unreadable;
    for (const fs::path& folder : *assetFolders)
        if (fs::is_regular_file(folder / name, unreadable)) return folder / name;
    return {};
}

std::string ReadText(const fs::path& path) {
    std::error_code unknown;
    // On some platforms a folder opens like a file and fails only when read; this gives it a
    // clearer message.
    if (fs::is_directory(path, unknown)) throw AssetError(fmt::format("{} is a folder", path.string()));
    std::ifstream file(path, std::ios::binary);
    std::string text;
    // In pieces, since the size that a path reports may be false, or endless.
    for (char piece[64 * 1024]; file && text.size() <= kLargestText;) {
        file.read(piece, sizeof piece);
        text.append(piece, std::size_t(file.gcount()));
    }
    // A normal end sets both eof and fail, so fail without eof means that the file did not open or
    // broke off.
    if (file.bad() || (!file && !file.eof())) throw AssetError(fmt::format("cannot read {}", path.string()));
    if (text.size() > kLargestText)
        throw AssetError(fmt::format("{} holds more than {}", path.string(), MegabytesOf(kLargestText)));
    return text;
}

std::string assets::Read(std::string_view name) {
    const auto path = Find(name);
    if (!path) throw AssetError(fmt::format("{}: the asset is missing", name));
    return ReadText(*path);
}

// The set sorts the names and merges those found in several folders. A root without this folder
// adds nothing, because the error code turns its iterator into an empty one.
std::vector<std::string> assets::List(std::string_view folder) {
    std::set<std::string> names;
    std::error_code notInThisRoot;
    for (const fs::path& root : *assetFolders)
        for (const auto& entry : fs::directory_iterator(root / folder, notInThisRoot))
            if (entry.is_regular_file()) names.insert((folder / entry.path().filename()).generic_string());
    return {names.begin(), names.end()};
}

std::vector<std::string> assets::ListAll(std::string_view folder) {
    std::set<std::string> names;
    std::error_code notInThisRoot;
    for (const fs::path& root : *assetFolders)
        for (const auto& entry : fs::recursive_directory_iterator(root / folder, notInThisRoot))
            if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root).generic_string());
    return {names.begin(), names.end()};
}

// Shared by every Data taken from it and constant once built, so pointers to its nodes hold as
// long as one of them lives.
struct Data::Document {
    Json root;
    std::string source;
};

Data Data::Load(std::string_view assetName) {
    return Parse(assets::Read(assetName), std::string(assetName));
}

namespace {

Json ParseJson(std::string_view text, const std::string& source, const Json::parser_callback_t& keep = {}) {
    if (text.size() > kLargestText)
        throw AssetError(fmt::format("{}: longer than {}", source, MegabytesOf(kLargestText)));
    // Checked before parsing. The limit also bounds PathTo, which calls itself once for each
    // level.
    if (NestingDepth(text) > kDeepestJson)
        throw AssetError(fmt::format("{}: nested more than {} deep", source, kDeepestJson));
    try {
        return Json::parse(text, keep);
    } catch (const Json::exception& error) {
        throw AssetError(fmt::format("{}: not valid JSON ({})", source, error.what()));
    }
}

} // namespace

Data Data::Parse(std::string_view text, std::string source) {
    Json root = ParseJson(text, source);
    const auto document = std::make_shared<const Document>(std::move(root), std::move(source));
    return {document, &document->root};
}

// Hands over each item as soon as it is parsed and then drops it, so a long list is never held
// whole. If the text turns out to be broken further on, the items before that point have already
// gone to `each`. What is returned is the rest of the document, with the list left empty.
Data Data::ParseEach(std::string_view text, std::string source, std::string_view member,
                     const std::function<void(const Data&)>& each) {
    // The top-level object's keys and values are at depth 1, and so the items of its arrays at 2.
    bool inMember = false;
    int index = 0;
    const auto keep = [&](int depth, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        if (depth == 1 && event == Event::key) {
            inMember = parsed.get_ref<const std::string&>() == member;
        } else if (inMember && depth == 2 &&
                   (event == Event::object_end || event == Event::array_end || event == Event::value)) {
            // Each item becomes a document of its own, so `each` may keep it, and errors name it
            // by its place, as in "levels.json rings[3]".
            const auto item = std::make_shared<const Document>(
                std::move(parsed), fmt::format("{} {}[{}]", source, member, index++));
            each({item, &item->root});
            return false;
        }
        return true;
    };
    Json rest = ParseJson(text, source, keep);
    const auto document = std::make_shared<const Document>(std::move(rest), std::move(source));
    return {document, &document->root};
}

Data Data::LoadEach(std::string_view assetName, std::string_view member,
                    const std::function<void(const Data&)>& each) {
    return ParseEach(assets::Read(assetName), std::string(assetName), member, each);
}

void Data::Fail(std::string_view problem) const {
    // The root itself has an empty path and is called "the document".
    std::string field = PathTo(document_->root, JsonOf(value_)).value_or("");
    if (field.starts_with('.')) field.erase(0, 1);
    throw AssetError(
        fmt::format("{}: {} {}", document_->source, field.empty() ? "the document" : field, problem));
}

bool Data::IsObject() const {
    return JsonOf(value_).is_object();
}
bool Data::IsArray() const {
    return JsonOf(value_).is_array();
}
bool Data::IsString() const {
    return JsonOf(value_).is_string();
}
bool Data::IsNumber() const {
    return JsonOf(value_).is_number();
}
std::string Data::Dump(bool pretty) const {
    return JsonOf(value_).dump(pretty ? 4 : -1);
}
bool Data::Has(std::string_view member) const {
    // False for anything that is not an object, so operator[] reports a missing member there too.
    return JsonOf(value_).contains(std::string(member));
}

Data Data::operator[](std::string_view member) const {
    if (!Has(member)) Fail(fmt::format("has no \"{}\"", member));
    return {document_, &JsonOf(value_).at(std::string(member))};
}

Data Data::operator[](int index) const {
    if (!IsArray() || index < 0 || std::size_t(index) >= JsonOf(value_).size())
        Fail(fmt::format("has no item {}", index));
    return {document_, &JsonOf(value_).at(index)};
}

std::vector<Data> Data::Items() const {
    if (!IsArray()) Fail("must be a list");
    std::vector<Data> items;
    for (const Json& item : JsonOf(value_)) items.push_back({document_, &item});
    return items;
}

std::vector<std::pair<std::string, Data>> Data::Members() const {
    if (!IsObject()) Fail("must be an object");
    std::vector<std::pair<std::string, Data>> members;
    for (const auto& [key, value] : JsonOf(value_).items())
        members.emplace_back(key, Data{document_, &value});
    return members;
}

// Gives the place in the list: "right" among "left" and "right" is 1. The spelling must match
// exactly.
int Data::OneOf(std::initializer_list<std::string_view> names) const {
    const auto found = std::ranges::find(names, As<std::string>());
    if (found == names.end()) Fail(fmt::format("must be one of: {}", fmt::join(names, ", ")));
    return int(found - names.begin());
}

template <>
bool Data::As<bool>() const {
    if (!JsonOf(value_).is_boolean()) Fail("must be true or false");
    return JsonOf(value_).get<bool>();
}

template <>
double Data::As<double>() const {
    if (!IsNumber()) Fail("must be a number");
    return JsonOf(value_).get<double>();
}

template <>
float Data::As<float>() const {
    // Compared as a double, because converting a number such as 1e39 to float first would be
    // undefined.
    const double number = As<double>();
    if (std::abs(number) > std::numeric_limits<float>::max()) Fail("is too large");
    return float(number);
}

template <>
int Data::As<int>() const {
    // A number passes only if it comes back unchanged: 3.0 does, 2.5 has a fraction, and
    // 3000000000 is cut to the largest int.
    if (!IsNumber() || Saturate(As<double>()) != As<double>()) Fail("must be a whole number of 32 bits");
    return Saturate(As<double>());
}

template <>
std::string Data::As<std::string>() const {
    if (!IsString()) Fail("must be a text");
    return JsonOf(value_).get<std::string>();
}

template <>
Vec2 Data::As<Vec2>() const {
    return ReadVector<Vec2>(*this);
}

template <>
Vec3 Data::As<Vec3>() const {
    return ReadVector<Vec3>(*this);
}

template <>
Color Data::As<Color>() const {
    std::string text = As<std::string>();
    // Six digits mean an opaque colour: "#FFC21F" becomes "#FFC21FFF", which splits into FFC21F
    // and an alpha of 255 / 255. This comes before `end` is taken, since appending may move the
    // text.
    if (text.size() == 7) text += "FF";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so falling short of the end
    // shows a stray one.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        Fail("must be a colour such as \"#FFC21F\"");
    return Color::Hex(rgba >> 8, float(rgba & 255) / 255);
}

} // namespace engine
