#pragma once

#include "framework/base/Singleton.h"

// Bounds on a name's length are exclusive, and a maximum of -1 sets none.
namespace quarn {

/// Names for invented players.
struct PseudoPool {
    std::string name;
    std::vector<std::string> _strings;

    /// Empty when none fits.
    std::string GetRandomString(int minCharacterCount, int maxCharacterCount) const;
};

/// Draws names from one pool, which may be null, or from several.
class RandomizePseudo final : public Component {
public:
    using Pools = std::vector<const PseudoPool*>;

    static inline Ref<RandomizePseudo> instance;

    std::string GetRandomPseudo(const PseudoPool* pool, int minCharacterCount, int maxCharacterCount) const;
    std::string GetRandomPseudo(const Pools& pools, int minCharacterCount, int maxCharacterCount) const;
    /// Repeats names when there are too few. This one takes no notice of the bounds.
    std::vector<std::string> GetRandomPseudos(const PseudoPool* pool, int numberRequired,
                                              bool duplicateAllowed, int minCharacterCount,
                                              int maxCharacterCount) const;
    std::vector<std::string> GetRandomPseudos(const Pools& pools, int numberRequired, bool duplicateAllowed,
                                              int minCharacterCount, int maxCharacterCount) const;

private:
    void OnCreate() override { ClaimAcrossScenes(instance, *this); }
};

} // namespace quarn
