/*
 * Keeps the list of enabled cameras and does the geometry between world, viewport and screen
 * points. Enabling and disabling a component adds it to and takes it from that list, which Main
 * and AllInDrawOrder read. The conversions build on PixelRect, which gives the aspect ratio, and
 * on the owner's position and rotation. Drawing itself is handed to the render device.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/platform/platform.h"
#include "engine/render/full_screen_pass.h"
#include "engine/render/render_device.h"
#include "engine/render/render_module.h"
#include "engine/scene/drawn_move.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr Vec2i kDefaultTargetSize{1280, 720};

// Holds plain pointers in the order the cameras were enabled, so a camera must be disabled before
// it is destroyed.
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

const bool g_resetRegistered = [] {
    Engine::RegisterStaticReset([] { Registry().clear(); });
    return true;
}();

}  // namespace

Camera* Camera::Main() {
    for (Camera* c : Registry())
        if (c->Owner().CompareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::AllInDrawOrder() {
    std::vector<Camera*> out = Registry();
    // The sort is stable and works on a copy: cameras of equal Depth keep their enabling order,
    // and the caller may enable or disable cameras while walking the result.
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->Depth < b->Depth; });
    return out;
}

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() {
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

void Camera::OnDestroy() { m_passes.clear(); }

bool Camera::Render() {
    // The registry is not consulted, which is why a disabled camera can draw too.
    RenderModule* module = RenderModule::Current();
    if (!module || !module->Device()) return false;
    module->Device()->RenderCamera(*this);
    return true;
}

std::vector<uint8_t> Camera::ReadPixels(Vec2i& size) const {
    if (TargetTexture) {
        size = {TargetTexture->Width(), TargetTexture->Height()};
        return TargetTexture->ReadPixels();
    }
    if (Platform* p = Platform::TryCurrent()) return p->ReadPicture(size);
    size = {0, 0};
    return {};
}

// ---------------------------------------------------------------- geometry

Vec2i Camera::TargetSize() const {
    if (TargetTexture) return {TargetTexture->Width(), TargetTexture->Height()};
    if (Platform* p = Platform::TryCurrent()) return p->DrawableSize();
    return kDefaultTargetSize;
}

Vec4 Camera::PixelRect() const {
    Vec4 area;
    if (TargetTexture)
        area = {0, 0, float(TargetTexture->Width()), float(TargetTexture->Height())};
    else if (Platform* p = Platform::TryCurrent())
        area = p->PictureRect();
    else
        area = {0, 0, float(kDefaultTargetSize.x), float(kDefaultTargetSize.y)};
    // On a 1280 x 720 area, Viewport {0.75, 0.75, 0.5, 0.25} gives x 960, y 540, width 320, height
    // 180: the width is cut to the 0.25 left beside x. At least one pixel remains each way, so
    // Aspect does not divide by zero.
    const Vec4 v{Clamp01(Viewport.x), Clamp01(Viewport.y), Clamp01(Viewport.z), Clamp01(Viewport.w)};
    return {area.x + std::round(v.x * area.z), area.y + std::round(v.y * area.w),
            std::max(1.0f, std::round(std::min(v.z, 1.0f - v.x) * area.z)),
            std::max(1.0f, std::round(std::min(v.w, 1.0f - v.y) * area.w))};
}

float Camera::Aspect() const {
    const Vec4 r = PixelRect();
    return r.z / r.w;
}

// Scale is fixed at 1, so a scaled owner does not distort the view.
Mat4 Camera::ViewMatrix() const { return glm::inverse(TRS(Owner().Position(), Owner().Rotation(), Vec3{1})); }

Vec3 Camera::DrawnEye() const {
    const Vec3 eye = Owner().Position();
    const SceneObject* with = DrawnWith.TryGet();
    if (!with) return eye;
    const Vec3 at = with->Position();
    // Only the object's displacement is added: if it stands at x = 10 and is drawn at 10.2, the
    // eye shifts by 0.2. The camera's rotation stays its own.
    return eye + DrawnMoveOf(*with).Apply(at) - at;
}

Mat4 Camera::DrawnViewProjection() const {
    return ProjectionMatrix() * glm::inverse(TRS(DrawnEye(), Owner().Rotation(), Vec3{1}));
}

Mat4 Camera::ProjectionMatrix() const {
    // Keeps near above zero and far beyond near, since equal planes would divide by zero in the
    // matrix.
    const float nearClip = std::max(NearClip, 1e-4f), farClip = std::max(FarClip, nearClip + 1e-3f);
    if (Orthographic) {
        const float h = OrthographicSize, w = h * Aspect();
        return glm::orthoLH_NO(-w, w, -h, h, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(FieldOfView * kDeg2Rad, Aspect(), nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 clip = ViewProjection() * Vec4(world, 1.0f);
    // Depth comes from view space, where it is linear in metres and negative behind the camera.
    const float depth = (ViewMatrix() * Vec4(world, 1.0f)).z;
    const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : clip.w;  // dividing by a negative w mirrors what is behind
    return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, depth};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& v) const {
    const Vec2 ndc{v.x * 2.0f - 1.0f, v.y * 2.0f - 1.0f};
    Vec3 local;
    if (Orthographic) {
        local = {ndc.x * OrthographicSize * Aspect(), ndc.y * OrthographicSize, v.z};
    } else {
        // Half the view's height at distance 1. With 60 degrees it is about 0.577, so the top edge
        // at z = 10 lies about 5.77 above the axis.
        const float t = std::tan(FieldOfView * kDeg2Rad * 0.5f);
        local = {ndc.x * t * Aspect() * v.z, ndc.y * t * v.z, v.z};
    }
    return Owner().Position() + Owner().Rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& s) const {
    const Vec4 r = PixelRect();
    return {(s.x - r.x) / r.z, (s.y - r.y) / r.w, s.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& v) const {
    const Vec4 r = PixelRect();
    return {r.x + v.x * r.z, r.y + v.y * r.w, v.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Ray Camera::ViewportPointToRay(const Vec3& v) const {
    // Rays begin on the near plane, not at the eye. Orthographic rays are all parallel;
    // perspective ones fan out from the owner's position.
    const Vec3 nearPoint = ViewportToWorldPoint({v.x, v.y, NearClip});
    if (Orthographic) return {nearPoint, Owner().Forward()};
    return {nearPoint, Normalized(nearPoint - Owner().Position())};
}

Ray Camera::ScreenPointToRay(const Vec3& screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

bool Camera::SeesBounds(const Bounds& b) const {
    if (b.Empty()) return false;
    // glm stores columns, so after the transpose m[i] is row i of the matrix.
    const Mat4 m = glm::transpose(ViewProjection());
    // Each plane is a row sum of the projection: a box wholly outside one plane is unseen.
    const Vec4 planes[6] = {m[3] + m[0], m[3] - m[0], m[3] + m[1], m[3] - m[1], m[3] + m[2], m[3] - m[2]};
    for (const Vec4& p : planes) {
        const Vec3 n{p};
        // The box's half-size measured along the plane's normal. The normals need no unit length,
        // because only the sign of the sum counts. A box near a corner of the view can pass all
        // six tests and still be out of sight.
        const float reach = glm::dot(glm::abs(n), b.extents);
        if (glm::dot(n, b.center) + p.w + reach < 0) return false;
    }
    return true;
}

// ---------------------------------------------------------------- passes

void Camera::AddPass(FullScreenPass& pass) {
    // Adding a pass again keeps its first place in the order. The camera does not own passes, so
    // one must be removed before it is destroyed.
    if (std::find(m_passes.begin(), m_passes.end(), &pass) == m_passes.end()) m_passes.push_back(&pass);
}

void Camera::RemovePass(FullScreenPass& pass) {
    m_passes.erase(std::remove(m_passes.begin(), m_passes.end(), &pass), m_passes.end());
}

}  // namespace engine
