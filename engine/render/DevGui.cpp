/*
 * Lets components register Dear ImGui panels and draws them on the render target with the engine's
 * own triangle rasteriser. Install adds a renderer layer that calls Draw. Draw drops panels whose
 * owner is gone, creates the ImGui context when it is first needed, runs the panels once per
 * engine frame in BuildFrame, and hands the resulting triangles to Rasterize. Panels can be added
 * before any context exists, since Add only stores them in the shared state.
 */
#include "engine/render/DevGui.h"

#include <imgui.h>

#include <algorithm>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Font.h"
#include "engine/render/Raster.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

struct Entry {
    int id = 0;
    Ref<Component> owner;
    DevGui::Panel panel;
};

struct GuiState {
    std::vector<Entry> panels;
    // Counts up and is not reused, so removing an id a second time cannot hit a newer panel.
    int nextId = 1;
    ImGuiContext* context = nullptr;
    std::shared_ptr<Texture> atlas;
    // Starts at -1, a number no real frame has, so the first Draw builds its panels.
    int builtFrame = -1;
    bool installed = false;
};

GuiState& State() {
    static GuiState state;
    return state;
}

void CreateContext() {
    GuiState& s = State();
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini beside the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();
    ImGui::GetStyle().ScrollbarSize = 18;
    const std::string mono = Font::FindFile("DejaVuSansMono");
    // Falls back to ImGui's built-in font when the file is not found or cannot be loaded.
    if (mono.empty() || !io.Fonts->AddFontFromFileTTF(mono.c_str(), 16.0f)) io.Fonts->AddFontDefault();
    unsigned char* rgba = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&rgba, &width, &height);
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::size_t i = 0; i < argb.size(); ++i) {
        const unsigned char* p = rgba + i * 4;
        // Repacks bytes in R, G, B, A order into one word with alpha on top: 1, 2, 3, 4 becomes
        // 0x04010203.
        argb[i] =
            (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
    }
    s.atlas = Texture::FromPixels(width, height, argb.data());
    io.Fonts->SetTexID(static_cast<ImTextureID>(s.atlas.get()));
}

// One ImGui frame from the engine's input; the panels run here.
void BuildFrame(int width, int height) {
    GuiState& s = State();
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = ImVec2(static_cast<float>(width), static_cast<float>(height));
    // ImGui expects a positive time step, so a frame with no measured time still gets a tiny one.
    io.DeltaTime = std::max(Time::unscaledDeltaTime, 1e-4f);
    Vector2 pointer = Input::mousePosition();
    bool down = Input::GetMouseButton(0);
    // A touch takes precedence over the mouse and acts as a held left button at the first finger's
    // position.
    if (Input::touchCount() > 0) {
        pointer = Input::GetTouch(0).position;
        down = true;
    }
    // On a target 720 high, a pointer at y 700 becomes 20.
    io.MousePos =
        ImVec2(pointer.x, static_cast<float>(height) - pointer.y);  // engine y runs up, ImGui's down
    io.MouseDown[0] = down;
    io.MouseDown[1] = Input::GetMouseButton(1);
    io.MouseWheel = Input::mouseScrollDelta().y;
    io.MouseWheelH = Input::mouseScrollDelta().x;
    ImGui::NewFrame();
    // A panel may add or remove others: walk a copy, and only those still listed.
    std::vector<Entry> snapshot = s.panels;
    for (const Entry& entry : snapshot) {
        Component* owner = entry.owner.Get();
        // A disabled owner hides its panel but keeps it registered, so it shows again once the
        // owner is enabled.
        if (!owner || !owner->isActiveAndEnabled()) continue;
        // Caught per panel, so one that throws does not stop the others and ImGui::Render still
        // closes the frame that NewFrame opened.
        try {
            entry.panel();
        } catch (const std::exception& e) {
            Console::Exception(std::string("DevGui panel threw: ") + e.what());
        }
    }
    ImGui::Render();
}

// Turns ImGui's draw lists into triangles for the engine's rasteriser. Every triangle samples the
// font atlas, so nothing is drawn without it.
void Rasterize(RenderTarget& target, const ImDrawData& data) {
    GuiState& s = State();
    if (!s.atlas) return;
    detail::PixelBuffer dst = target.Pixels();
    const detail::ConstPixelBuffer atlas = s.atlas->Pixels();
    const detail::PixelBox atlasBounds{0, 0, s.atlas->Width(), s.atlas->Height()};
    const detail::PixelBox whole{0, 0, dst.width, dst.height};
    const float texW = static_cast<float>(s.atlas->Width()), texH = static_cast<float>(s.atlas->Height());
    std::vector<detail::RasterVertex> vertices;
    std::vector<int> indices;
    for (int n = 0; n < data.CmdListsCount; ++n) {
        const ImDrawList& list = *data.CmdLists[n];
        vertices.resize(static_cast<std::size_t>(list.VtxBuffer.Size));
        for (int i = 0; i < list.VtxBuffer.Size; ++i) {
            const ImDrawVert& v = list.VtxBuffer[i];
            // The colour channels are multiplied by alpha below: white at alpha 128 becomes about
            // 0.5 in all four.
            const float a = static_cast<float>((v.col >> IM_COL32_A_SHIFT) & 0xFF) / 255.0f;
            detail::RasterVertex& out = vertices[static_cast<std::size_t>(i)];
            out.x = v.pos.x;
            out.y = v.pos.y;
            // ImGui's 0..1 texture coordinates become texels here; u 0.5 in an atlas 512 wide is
            // 256.
            out.u = v.uv.x * texW;
            out.v = v.uv.y * texH;
            out.color = {static_cast<float>((v.col >> IM_COL32_R_SHIFT) & 0xFF) / 255.0f * a,
                         static_cast<float>((v.col >> IM_COL32_G_SHIFT) & 0xFF) / 255.0f * a,
                         static_cast<float>((v.col >> IM_COL32_B_SHIFT) & 0xFF) / 255.0f * a, a};
        }
        for (const ImDrawCmd& cmd : list.CmdBuffer) {
            // Entries that carry a callback hold no triangles to draw, and the callback is not
            // run.
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            // The left and top edges are cut down and the right and bottom rounded, so 10.4 to
            // 20.6 covers 10 to 21. Intersecting with the whole target keeps drawing inside the
            // pixel buffer.
            const detail::PixelBox clip = whole.Intersect(
                {static_cast<int>(cmd.ClipRect.x), static_cast<int>(cmd.ClipRect.y),
                 static_cast<int>(cmd.ClipRect.z + 0.5f), static_cast<int>(cmd.ClipRect.w + 0.5f)});
            if (clip.IsEmpty()) continue;
            indices.resize(cmd.ElemCount);
            // Indices count from the command's own vertex offset: index 5 with offset 100 means
            // vertex 105 of the list.
            for (unsigned i = 0; i < cmd.ElemCount; ++i)
                indices[i] =
                    static_cast<int>(list.IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] + cmd.VtxOffset);
            detail::DrawTriangles(dst, clip, vertices, indices, &atlas, atlasBounds);
        }
    }
}

void Draw(RenderTarget& target) {
    GuiState& s = State();
    // Dropped before the empty check, so once the last owner is gone neither a context nor a frame
    // is made.
    std::erase_if(s.panels, [](const Entry& e) { return !e.owner.Get(); });
    if (!DevGui::IsDrawing() || s.panels.empty()) return;
    if (!s.context) CreateContext();
    ImGui::SetCurrentContext(s.context);
    // Built once a frame; a screenshot of the same frame draws the same panels again.
    if (s.builtFrame != Time::frameCount || !ImGui::GetDrawData()) {
        // The layout takes the size of the first target drawn in a frame; a later target in that
        // frame reuses it.
        BuildFrame(target.Width(), target.Height());
        s.builtFrame = Time::frameCount;
    }
    if (const ImDrawData* data = ImGui::GetDrawData()) Rasterize(target, *data);
}

}  // namespace

int DevGui::Add(const Component& owner, Panel panel) {
    GuiState& s = State();
    const int id = s.nextId++;
    // Held through a Ref, so a destroyed owner reads as null and its panel is dropped at the next
    // Draw or count. The const_cast is there because Ref<Component> takes a non-const pointer.
    s.panels.push_back({id, Ref<Component>(const_cast<Component*>(&owner)), std::move(panel)});
    return id;
}

void DevGui::Remove(int id) {
    std::erase_if(State().panels, [id](const Entry& e) { return e.id == id; });
}

int DevGui::PanelCount() {
    GuiState& s = State();
    // Removes panels of destroyed owners first; those of disabled owners still count.
    std::erase_if(s.panels, [](const Entry& e) { return !e.owner.Get(); });
    return static_cast<int>(s.panels.size());
}

// Only a window backend sets a presentation target; the headless one never does.
bool DevGui::IsDrawing() {
    return Renderer::PresentTarget() != nullptr;
}

void DevGui::Install() {
    GuiState& s = State();
    // Makes repeated calls harmless: a second layer would draw the panels twice.
    if (s.installed) return;
    s.installed = true;
    Renderer::AddLayer(Layer, [](RenderTarget& target) { Draw(target); });
}

}  // namespace engine
