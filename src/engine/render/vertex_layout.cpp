/*
 * Describes to GL how two vertex formats lie in memory, both feeding the same attribute slots so
 * that one shader can take either. The bind functions record into the bound vertex array and read
 * from the bound array buffer, so both must be bound first.
 */
#include "engine/render/vertex_layout.h"

#include <GLES3/gl3.h>

#include <cstddef>

namespace engine {

void DynamicGeometry::AddQuad(const GpuVertex& a, const GpuVertex& b, const GpuVertex& c, const GpuVertex& d) {
    // Taken before the vertices are added, so the indices point at the new ones: with 8 already
    // there, they are 8, 9, 10 and 8, 10, 11.
    const auto base = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void BindVertexLayout() {
    const GLsizei stride = sizeof(GpuVertex);
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(Attribute::Position);
    glVertexAttribPointer(Attribute::Position, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, position)));
    glEnableVertexAttribArray(Attribute::Normal);
    glVertexAttribPointer(Attribute::Normal, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, normal)));
    glEnableVertexAttribArray(Attribute::Color);
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(Attribute::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, color)));
    glEnableVertexAttribArray(Attribute::Uv);
    glVertexAttribPointer(Attribute::Uv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(GpuVertex, uv)));
    glEnableVertexAttribArray(Attribute::Bones);
    // The integer form passes bone numbers on unconverted, so the shader input must be an integer
    // type; the weights below are scaled to 0 to 1.
    glVertexAttribIPointer(Attribute::Bones, 4, GL_UNSIGNED_BYTE, stride, at(offsetof(GpuVertex, bones)));
    glEnableVertexAttribArray(Attribute::Weights);
    glVertexAttribPointer(Attribute::Weights, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(GpuVertex, weights)));
}

void BindRigidVertexLayout() {
    const GLsizei stride = sizeof(RigidVertex);
    auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(Attribute::Position);
    glVertexAttribPointer(Attribute::Position, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(RigidVertex, position)));
    glEnableVertexAttribArray(Attribute::Normal);
    // Signed bytes, normalised: 127 becomes 1.0 and -127 becomes -1.0.
    glVertexAttribPointer(Attribute::Normal, 3, GL_BYTE, GL_TRUE, stride, at(offsetof(RigidVertex, normal)));
    glEnableVertexAttribArray(Attribute::Color);
    glVertexAttribPointer(Attribute::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(RigidVertex, color)));
    glEnableVertexAttribArray(Attribute::Uv);
    glVertexAttribPointer(Attribute::Uv, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(RigidVertex, uv)));
    // With the arrays off, every vertex reads the constants below: bone 0 with full weight. Those
    // constants belong to the context and not to the vertex array, so binding the array later does
    // not bring them back.
    glDisableVertexAttribArray(Attribute::Bones);
    glDisableVertexAttribArray(Attribute::Weights);
    glVertexAttribI4ui(Attribute::Bones, 0, 0, 0, 0);
    glVertexAttrib4f(Attribute::Weights, 1, 0, 0, 0);
}

}  // namespace engine
