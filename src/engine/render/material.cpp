/*
 * A material holds a shading model, a colour and named slots for floats, vectors, textures and
 * keywords. Setters overwrite or add a slot; getters never add one, returning the caller's
 * fallback or, for textures, a null pointer.
 */
#include "engine/render/material.h"

namespace engine {

std::shared_ptr<Material> Material::Create(std::string name, ShadingModel model, const Vec4& color) {
    return std::make_shared<Material>(std::move(name), model, color);
}

Material::Material(std::string name, ShadingModel model, const Vec4& color) : m_name(std::move(name)), m_model(model) {
    SetColor(color);
}

std::shared_ptr<Material> Material::Clone(std::string name) const {
    // Copies the whole material first, then replaces the name; later slot changes on either one
    // leave the other alone.
    auto copy = std::make_shared<Material>(*this);
    copy->m_name = std::move(name);
    return copy;
}

void Material::SetAlpha(float alpha) {
    Vec4 c = Color();
    c.w = alpha;
    SetColor(c);
}

void Material::SetFloat(std::string_view slot, float value) {
    // Looking up by view first means a string is built only when the slot is new.
    if (auto it = m_floats.find(slot); it != m_floats.end())
        it->second = value;
    else
        m_floats.emplace(std::string(slot), value);
}

float Material::GetFloat(std::string_view slot, float fallback) const {
    auto it = m_floats.find(slot);
    return it == m_floats.end() ? fallback : it->second;
}

void Material::SetVector(std::string_view slot, const Vec4& value) {
    if (auto it = m_vectors.find(slot); it != m_vectors.end())
        it->second = value;
    else
        m_vectors.emplace(std::string(slot), value);
}

Vec4 Material::GetVector(std::string_view slot, const Vec4& fallback) const {
    auto it = m_vectors.find(slot);
    return it == m_vectors.end() ? fallback : it->second;
}

// Tells a stored vector from an absent one, which GetVector's fallback can hide.
bool Material::HasVector(std::string_view slot) const { return m_vectors.find(slot) != m_vectors.end(); }

void Material::SetTexture(std::string_view slot, std::shared_ptr<Texture> texture) {
    // Setting null removes the slot, so no empty entry is stored.
    if (!texture) {
        if (auto it = m_textures.find(slot); it != m_textures.end()) m_textures.erase(it);
        return;
    }
    if (auto it = m_textures.find(slot); it != m_textures.end())
        it->second = std::move(texture);
    else
        m_textures.emplace(std::string(slot), std::move(texture));
}

const std::shared_ptr<Texture>& Material::GetTexture(std::string_view slot) const {
    // The function returns a reference, so the empty result needs an object that outlives the
    // call. A reference to a found texture lasts only until its slot is removed.
    static const std::shared_ptr<Texture> none;
    auto it = m_textures.find(slot);
    return it == m_textures.end() ? none : it->second;
}

void Material::EnableKeyword(std::string_view keyword) {
    // Enabling a keyword twice changes nothing; the check just spares building a string.
    if (!IsKeywordEnabled(keyword)) m_keywords.emplace(keyword);
}

bool Material::IsKeywordEnabled(std::string_view keyword) const { return m_keywords.find(keyword) != m_keywords.end(); }

}  // namespace engine
