#pragma once

#include "engine/core/Color.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

/// A missing or broken asset; the message names the file and the field.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The most that the game reads of a text file, and the deepest that a JSON document may nest: far beyond any
/// real file, and far short of what would run out of memory or of stack.
inline constexpr std::size_t kLargestText = 4 << 20;
inline constexpr int kDeepestJson = 256;

/// The whole of a file, or of whatever the path names, up to `kLargestText` bytes. Raises `AssetError`,
/// naming the path, when it cannot be read or holds more.
std::string ReadText(const std::filesystem::path& path);

/// The files that ship with the game, named by their path under the asset folders.
namespace assets {

void SetFolders(std::vector<std::filesystem::path> folders);
std::optional<std::filesystem::path> Find(std::string_view name);
/// Raises `AssetError` when there is no such file.
std::string Read(std::string_view name);
/// The names of the files directly in a folder, sorted, each with the folder in front.
std::vector<std::string> List(std::string_view folder);
/// The same for the files anywhere below a folder.
std::vector<std::string> ListAll(std::string_view folder);

} // namespace assets

/// A value in a JSON document, checked as it is read: asking for a member that is missing or of another
/// type raises `AssetError`.
class Data {
public:
    static Data Load(std::string_view assetName);
    /// `source` names the text in error messages. A text longer than `kLargestText`, or nested deeper than
    /// `kDeepestJson`, is refused.
    static Data Parse(std::string_view text, std::string source);
    /// For a large document: each item of the array `member` of the top-level object goes to `each` as soon
    /// as it is read, and is let go before the next one is read, so that the document is never held whole.
    /// Returns the rest, where that array is empty. An item names itself in errors as "SOURCE member[N]".
    static Data ParseEach(std::string_view text, std::string source, std::string_view member,
                          const std::function<void(const Data&)>& each);
    static Data LoadEach(std::string_view assetName, std::string_view member,
                         const std::function<void(const Data&)>& each);

    bool Has(std::string_view member) const;
    Data operator[](std::string_view member) const;
    Data operator[](int index) const;
    std::vector<Data> Items() const;
    /// In the order they are written.
    std::vector<std::pair<std::string, Data>> Members() const;

    /// One of bool, int, float, double, std::string, Vec2, Vec3 (arrays) and Color ("#RRGGBB" or
    /// "#RRGGBBAA").
    template <class T>
    T As() const;
    template <class T>
    std::vector<T> AsList() const {
        std::vector<T> list;
        for (const Data& item : Items()) list.push_back(item.As<T>());
        return list;
    }
    /// An optional member.
    template <class T>
    T Get(std::string_view member, T fallback) const {
        return Has(member) ? (*this)[member].template As<T>() : fallback;
    }
    /// The position of this text among `names`, for enumerations.
    int OneOf(std::initializer_list<std::string_view> names) const;

    bool IsObject() const;
    bool IsArray() const;
    bool IsString() const;
    bool IsNumber() const;
    /// The value as JSON text.
    std::string Dump(bool pretty = false) const;

    /// Raises `AssetError` for this value.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;
    Data(std::shared_ptr<const Document> document, const void* value)
        : document_(std::move(document)), value_(value) {}

    std::shared_ptr<const Document> document_;
    const void* value_;
};

template <>
bool Data::As<bool>() const;
template <>
int Data::As<int>() const;
template <>
float Data::As<float>() const;
template <>
double Data::As<double>() const;
template <>
std::string Data::As<std::string>() const;
template <>
Vec2 Data::As<Vec2>() const;
template <>
Vec3 Data::As<Vec3>() const;
template <>
Color Data::As<Color>() const;

} // namespace engine
