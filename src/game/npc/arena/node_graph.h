/*
 * Links ports by raw pointers kept at both ends, while each node owns its ports and the graph owns
 * its nodes through unique_ptr, so their addresses stay put as the vectors grow. Connecting and
 * disconnecting edit both ends and then call the hooks of both nodes. Values are pulled: an output
 * port asks its node for the value when it is read. A port has to drop its links before it is
 * destroyed, since the far end holds a bare pointer to it.
 */
#pragma once
// A small node graph: nodes with named input and output ports, connections from outputs to inputs, and
// notifications when a connection is made or removed. Graphs are built in code; nothing is stored as a file.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/config_asset.h"
#include "engine/scene/object.h"

namespace Game::NodeGraph {

class Node;
class Graph;

enum class PortDirection { Input, Output };
enum class ConnectionType { Multiple, Override };  ///< Override keeps one connection on the port

class NodePort {
public:
    NodePort(Node& node, std::string name, PortDirection direction, ConnectionType type)
        : m_node(&node), m_name(std::move(name)), m_direction(direction), m_type(type) {}

    const std::string& Name() const { return m_name; }
    Node& node() const { return *m_node; }
    bool IsOutput() const { return m_direction == PortDirection::Output; }
    bool IsConnected() const { return !m_connections.empty(); }
    int ConnectionCount() const { return static_cast<int>(m_connections.size()); }
    /// The port at the other end of connection i, or null.
    NodePort* GetConnection(int i) const {
        return i >= 0 && i < ConnectionCount() ? m_connections[size_t(i)] : nullptr;
    }
    /// An output's value, as its node answers for it.
    engine::Object* GetOutputValue() const;

    /// Links an output to an input and tells both nodes.
    void Connect(NodePort& input);
    void Disconnect(NodePort& other);
    void ClearConnections();

private:
    void Link(NodePort& other);
    void Unlink(NodePort& other);

    Node* m_node;
    std::string m_name;
    PortDirection m_direction;
    ConnectionType m_type;
    // Not owned. The far port lists this one in turn, so a link is removed through Disconnect,
    // which edits both lists.
    std::vector<NodePort*> m_connections;
};

class Node : public engine::Object {
public:
    explicit Node(std::string name = "Node") : engine::Object(std::move(name)) {}
    ~Node() override {
        // Cuts the links while the ports still exist. The derived part of this node is already
        // gone, so its own OnRemoveConnection call lands in the empty Node version; a different
        // node at the far end still gets its override.
        for (auto& port : m_ports) port->ClearConnections();
    }

    Graph* graph() const { return m_graph; }
    bool HasPort(const std::string& name) const { return FindPort(name) != nullptr; }
    NodePort* GetOutputPort(const std::string& name) const {
        NodePort* p = FindPort(name);
        return p && p->IsOutput() ? p : nullptr;
    }
    NodePort* GetInputPort(const std::string& name) const {
        NodePort* p = FindPort(name);
        return p && !p->IsOutput() ? p : nullptr;
    }
    NodePort& AddInstanceOutput(ConnectionType type, const std::string& name) {
        return AddPort(name, PortDirection::Output, type);
    }
    void RemoveInstancePort(const std::string& name) {
        auto it = std::find_if(m_ports.begin(), m_ports.end(), [&](const auto& p) { return p->Name() == name; });
        if (it == m_ports.end()) return;
        // The port leaves the list before its links are cut, so a hook no longer finds it by name,
        // yet the object lives until the function returns and the reference the hook receives
        // stays valid.
        std::unique_ptr<NodePort> port = std::move(*it);
        m_ports.erase(it);
        port->ClearConnections();
    }

    /// What an output port of this node carries.
    virtual engine::Object* GetValue(const NodePort&) const { return nullptr; }
    virtual void OnCreateConnection(NodePort& /*from*/, NodePort& /*to*/) {}
    virtual void OnRemoveConnection(NodePort& /*port*/) {}

protected:
    NodePort& AddPort(const std::string& name, PortDirection direction, ConnectionType type) {
        // Names are unique within a node, across inputs and outputs. A repeated name returns the
        // port already there with its first direction and type.
        if (NodePort* existing = FindPort(name)) return *existing;
        m_ports.push_back(std::make_unique<NodePort>(*this, name, direction, type));
        return *m_ports.back();
    }

private:
    friend class Graph;
    NodePort* FindPort(const std::string& name) const {
        for (const auto& p : m_ports)
            if (p->Name() == name) return p.get();
        return nullptr;
    }

    Graph* m_graph = nullptr;
    std::vector<std::unique_ptr<NodePort>> m_ports;
};

class Graph : public engine::ConfigAsset {
public:
    using engine::ConfigAsset::ConfigAsset;

    template <class N, class... A>
    N& AddNode(A&&... args) {
        auto node = std::make_unique<N>(std::forward<A>(args)...);
        // Set after construction, so graph() is still null inside the node's constructor.
        node->m_graph = this;
        N& made = *node;
        m_nodes.push_back(std::move(node));
        return made;
    }
    const std::vector<std::unique_ptr<Node>>& Nodes() const { return m_nodes; }

private:
    std::vector<std::unique_ptr<Node>> m_nodes;
};

inline engine::Object* NodePort::GetOutputValue() const { return IsOutput() ? m_node->GetValue(*this) : nullptr; }

inline void NodePort::Link(NodePort& other) {
    // If an Override port holds A and is now linked to B, A is disconnected at both ends and both
    // nodes hear of it before B is added. Each Disconnect takes the front entry out, which ends
    // the loop.
    if (m_type == ConnectionType::Override)
        while (!m_connections.empty()) Disconnect(*m_connections.front());
    if (std::find(m_connections.begin(), m_connections.end(), &other) == m_connections.end())
        m_connections.push_back(&other);
}

inline void NodePort::Unlink(NodePort& other) {
    m_connections.erase(std::remove(m_connections.begin(), m_connections.end(), &other), m_connections.end());
}

inline void NodePort::Connect(NodePort& input) {
    // The call may start from either end; the hooks still receive the output first.
    NodePort& from = IsOutput() ? *this : input;
    NodePort& to = IsOutput() ? input : *this;
    from.Link(to);
    to.Link(from);
    from.node().OnCreateConnection(from, to);
    to.node().OnCreateConnection(from, to);
}

inline void NodePort::Disconnect(NodePort& other) {
    // Both lists are updated before either hook runs, so a hook sees the link already gone.
    Unlink(other);
    other.Unlink(*this);
    m_node->OnRemoveConnection(*this);
    other.m_node->OnRemoveConnection(other);
}

inline void NodePort::ClearConnections() {
    while (!m_connections.empty()) Disconnect(*m_connections.front());
}

}  // namespace Game::NodeGraph
