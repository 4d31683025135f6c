#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Color.h"
#include "engine/math/Math.h"

namespace engine {

class Texture;

enum class Shader {
    Lit,
    Unlit,
    /// Only the back faces, in one flat colour: on a slightly larger copy of a mesh this draws a line round it.
    Outline,
    /// Lit, with moving ripples, and the sky's colour at a glancing angle. For level surfaces of any size.
    Water,
};

enum class Blend {
    /// See-through while the material's colour has an alpha below 1, else opaque.
    Auto,
    Opaque,
    /// See-through by the alpha of material, vertices and texture.
    Alpha,
    Additive,
};

/// How a surface looks. A plain value, shared as `std::shared_ptr<Material>`; a change shows at the next draw.
struct Material {
    /// `Material::Make({.color = palette::kMint, .gloss = 0.6f})`; also makes a copy of another.
    static std::shared_ptr<Material> Make(Material material) { return std::make_shared<Material>(std::move(material)); }

    /// "_Color" and "_OutlineColor" both name `color`, "_EmissionColor" names `emission`; any other name throws.
    [[nodiscard]] Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color value);
    /// Named numbers are kept for whoever reads them back; 0 until set.
    [[nodiscard]] float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    [[nodiscard]] bool IsTransparent() const { return blend == Blend::Auto ? color.a < 1 : blend != Blend::Opaque; }
    bool operator==(const Material&) const = default;

    Color color;
    Shader shader = Shader::Lit;
    Blend blend = Blend::Auto;
    /// Added to the lit colour.
    Color emission = kBlack;
    /// The strength of the sun's highlight, 0 to 1.
    float gloss = 0.15f;
    /// The strength of the sky's light along the silhouette, 0 to 1.
    float rim = 0.3f;
    std::shared_ptr<const Texture> mainTexture;
    Vec2 mainTextureScale{1, 1};
    Vec2 mainTextureOffset{0, 0};
    bool doubleSided = false;
    /// Off for what must be seen however thick the fog.
    bool fog = true;
    std::map<std::string, float, std::less<>> floats;
};

}  // namespace engine
