#include "engine/render/ShaderSource.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Static.h"

#include <charconv>
#include <filesystem>
#include <map>
#include <sstream>

namespace engine {
namespace {

using Type = ShaderSource::Property::Type;

Static<std::map<std::string, std::shared_ptr<const ShaderSource>>> loaded;

std::string FileOf(std::string_view name) {
    return fmt::format("shaders/{}.glsl", name);
}

template <class T>
T Next(std::istream& words) {
    T value{};
    if (!(words >> value)) throw AssetError("a value is missing or malformed");
    return value;
}

int NextOf(std::istream& words, std::initializer_list<std::string_view> choices) {
    const auto word = Next<std::string>(words);
    const auto match = std::ranges::find(choices, word);
    if (match == choices.end()) throw AssetError(fmt::format("\"{}\" is not a choice here", word));
    return int(match - choices.begin());
}

bool IsPartOfName(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// What the pass sets for every shader, as "common/Uniforms.glsl" declares it, that a pixel may read.
constexpr std::pair<std::string_view, std::string_view> kPassConstants[] = {
    {"vec3", "uEye"}, {"vec3", "uLight"}, {"float", "uTime"}, {"vec2", "uPartHeld"}};
/// Of the 15 inputs of four numbers that any driver has for the pixels, what "common/Vertex.glsl" leaves,
/// with one to each constant, since a driver need not pack them together.
constexpr int kConstantInputs = 15 - 6;

Vec4 NextColor(std::istream& words) {
    auto text = Next<std::string>(words);
    if (text.size() == 7) text += "FF";
    std::uint32_t rgba = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, rgba, 16).ptr != end)
        throw AssetError("a colour is #RRGGBB or #RRGGBBAA");
    return Vec4(rgba >> 24, rgba >> 16 & 255, rgba >> 8 & 255, rgba & 255) / 255.f;
}

/// Sorts the lines of a file into its settings and the code of its two stages.
class Parser {
public:
    explicit Parser(ShaderSource& shader) : shader_(shader) {}

    void Parse() {
        Read(shader_.name);
        const std::string head = "#version 300 es\n" + assets::Read(FileOf("common/Uniforms")) + uniforms_;
        const std::string vertex = assets::Read(FileOf("common/Vertex"));
        const std::string fragment = assets::Read(FileOf("common/Fragment"));
        if (displace_.empty()) displace_ = "vec3 Displace(vec3 position) { return position; }\n";
        const auto [passed, received] = PassedConstants(fragment + shade_);
        shader_.vertex = head + vertex + displace_ + passed;
        shader_.fragment = head + received + fragment + "#line 1\n" + shade_;
    }

private:
    /// A software rasteriser reads a uniform, component by component and checked against the end of its
    /// buffer, for every group of pixels; an input that is the same across a triangle costs it nothing there,
    /// but it keeps three of its four numbers for each triangle. So for a shader that asks for it, what the
    /// pixels read of the pass and of the material's numbers, as far as there is room for it, comes from the
    /// vertex stage, under its own name. The code for each of the two stages.
    std::pair<std::string, std::string> PassedConstants(const std::string& pixelCode) const {
        if (!shader_.passesConstants) return {"void PassConstants() {}\n", ""};
        std::vector<std::pair<std::string_view, std::string_view>> constants(std::begin(kPassConstants),
                                                                             std::end(kPassConstants));
        for (const ShaderSource::Property& property : shader_.properties)
            if (property.type != Type::Texture)
                constants.emplace_back(property.type == Type::Float ? "float" : "vec4", property.name);
        std::string passing, passed, received;
        int room = kConstantInputs;
        for (const auto& [glslType, name] : constants) {
            if (Mentions(pixelCode, name) == 0 || room == 0) continue;
            --room;
            passed += fmt::format("flat out {} k{};\n", glslType, name);
            passing += fmt::format("    k{0} = {0};\n", name);
            received += fmt::format("flat in {} k{};\n#define {} k{}\n", glslType, name, name, name);
        }
        return {passed + "void PassConstants() {\n" + passing + "}\n", received};
    }

    void Read(const std::string& name) {
        if (std::ranges::count(included_, name) > 0) return;
        included_.push_back(name);
        std::istringstream lines(assets::Read(FileOf(name)));
        for (std::string line; std::getline(lines, line); *code_ += '\n') {
            if (line.starts_with('@'))
                ReadSetting(line);
            else
                *code_ += line;
        }
    }

    void ReadSetting(const std::string& line) try {
        std::istringstream words(line);
        const auto key = Next<std::string>(words);
        if (key == "@blend")
            shader_.blend = ShaderSource::Blend(NextOf(words, {"none", "alpha", "add"}));
        else if (key == "@depth")
            shader_.testsDepth = NextOf(words, {"off", "test"});
        else if (key == "@cull")
            shader_.cullsBack = NextOf(words, {"none", "back"});
        else if (key == "@flat")
            shader_.passesConstants = true;
        else if (key == "@include")
            Read(Next<std::string>(words));
        else if (key == "@vertex")
            code_ = &displace_;
        else
            ReadProperty(key, words);
    } catch (const AssetError& error) {
        throw AssetError(fmt::format("\"{}\": {}", line, error.what()));
    }

    void ReadProperty(const std::string& key, std::istream& words) {
        const auto name = Next<std::string>(words);
        const auto number = [&] { return Next<float>(words); };
        if (key == "@float")
            Declare("float", {name, Type::Float, {number(), 0, 0, 0}});
        else if (key == "@vector")
            Declare("vec4", {name, Type::Vector, {number(), number(), number(), number()}});
        else if (key == "@color")
            Declare("vec4", {name, Type::Vector, NextColor(words)});
        else if (key == "@texture")
            Declare("sampler2D", {name, Type::Texture});
        else
            throw AssetError("unknown setting");
    }

    void Declare(std::string_view glslType, ShaderSource::Property property) {
        if (property.name == "_MainTex") return;
        uniforms_ += fmt::format("uniform {} {};\n", glslType, property.name);
        shader_.properties.push_back(std::move(property));
    }

    ShaderSource& shader_;
    std::vector<std::string> included_;
    std::string uniforms_, shade_, displace_;
    std::string* code_ = &shade_;
};

} // namespace

int Mentions(std::string_view code, std::string_view name) {
    int mentions = 0;
    for (std::size_t at = code.find(name); at != std::string_view::npos; at = code.find(name, at + 1)) {
        const std::size_t end = at + name.size();
        mentions +=
            (at == 0 || !IsPartOfName(code[at - 1])) && (end == code.size() || !IsPartOfName(code[end]));
    }
    return mentions;
}

std::shared_ptr<const ShaderSource> ShaderSource::Load(const std::string& name) {
    auto& known = (*loaded)[name];
    if (known) return known;
    auto shader = std::make_shared<ShaderSource>(ShaderSource{name});
    try {
        Parser(*shader).Parse();
    } catch (const AssetError& error) {
        log::Error("{}: {}", shader->File(), error.what());
    }
    return known = shader;
}

std::vector<std::string> ShaderSource::Names() {
    std::vector<std::string> names;
    for (const std::string& file : assets::ListAll("shaders")) {
        const std::filesystem::path path(file);
        if (path.extension() == ".glsl" && !file.starts_with("shaders/common/"))
            names.push_back(path.lexically_relative("shaders").replace_extension().generic_string());
    }
    return names;
}

std::string ShaderSource::File() const {
    return FileOf(name);
}

const ShaderSource::Property* ShaderSource::Find(std::string_view property) const {
    const auto match = std::ranges::find(properties, property, &Property::name);
    return match == properties.end() ? nullptr : &*match;
}

} // namespace engine
