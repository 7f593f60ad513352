#pragma once
// A linked GL program with its uniform locations looked up once by name.
#include <map>
#include <string>
#include <string_view>

#include "engine/math/math.h"

namespace engine {

class GlProgram {
public:
    /// Compiles `#version 300 es`, the shared precisions, `defines`, then each body; logs and stays invalid on failure.
    GlProgram(std::string name, std::string_view vertexBody, std::string_view fragmentBody,
              std::string_view defines = {});
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Valid() const { return m_program != 0; }
    void Use() const;
    /// -1 when the program has no such uniform.
    int Location(std::string_view uniform) const;

    void Set(std::string_view name, float v) const;
    void Set(std::string_view name, int v) const;
    void Set(std::string_view name, const Vec2& v) const;
    void Set(std::string_view name, const Vec3& v) const;
    void Set(std::string_view name, const Vec4& v) const;
    void Set(std::string_view name, const Mat4& m) const;
    void SetArray(std::string_view name, const Mat4* m, int count) const;
    void SetArray(std::string_view name, const Vec4* v, int count) const;

private:
    std::string m_name;
    uint32_t m_program = 0;
    mutable std::map<std::string, int, std::less<>> m_locations;
};

}  // namespace engine
