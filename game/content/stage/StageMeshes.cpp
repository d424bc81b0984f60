/*
 * Builds the stage's primitive meshes in layers: MakeBox calls MakeMesh, which places a node with
 * MakeNode and gives it a renderer through AddMesh.
 */
#include "game/content/stage/StageMeshes.h"

#include <memory>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"

namespace Quenhollow::content::stage {

using engine::GameObject;
using engine::Vector3;

GameObject* MakeNode(engine::Transform* parent, const std::string& name, Vector3 position, float yawDeg) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->localPosition = position;
    go->transform()->localRotation = engine::quat::Euler(0.0f, yawDeg, 0.0f);
    return go;
}

// Every call makes a new material, so recolouring one mesh later leaves the others unchanged, even
// though the renderer's field is called sharedMaterial.
engine::MeshRenderer* AddMesh(GameObject* go, engine::PrimitiveMesh mesh, engine::Color color, engine::Color glow) {
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->mesh = mesh;
    auto material = std::make_shared<engine::Material>();
    material->color = color;
    material->emission = glow;
    renderer->sharedMaterial = std::move(material);
    return renderer;
}

// The scale goes on the node itself, so anything parented to the mesh is scaled too. Put children
// that need true sizes under a plain MakeNode object, as the fan's blade arms do.
engine::MeshRenderer* MakeMesh(engine::Transform* parent, const std::string& name, engine::PrimitiveMesh mesh,
                               Vector3 position, Vector3 scale, engine::Color color, engine::Color glow) {
    GameObject* go = MakeNode(parent, name, position);
    go->transform()->localScale = scale;
    return AddMesh(go, mesh, color, glow);
}

engine::MeshRenderer* MakeBox(engine::Transform* parent, const std::string& name, Vector3 position, Vector3 scale,
                              engine::Color color, engine::Color glow) {
    return MakeMesh(parent, name, engine::PrimitiveMesh::Cube, position, scale, color, glow);
}

}  // namespace Quenhollow::content::stage
