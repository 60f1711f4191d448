#pragma once

// Small object classes for the tests and the fuzz target of the stream loader, with their rows in
// the object factory: a subscriber node with a value and a name, an owning group, and a view
// object that a load takes from its document instead of creating it. They count their
// constructions and live instances, so that a test sees what a load built and what it left.

#include "base/CBaseAbonne.h"
#include "base/CBaseGestObjet.h"

#include <string>

/// A subscriber with a body of its own: u32 value, then the name as a string.
class CTestNode : public CBaseAbonne
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x2000F001;

    CTestNode();
    CTestNode(u32 value, std::string name);
    ~CTestNode() override;

    bool Serialize(CBaseBuffer& stream) override;
    int Notify(CBaseObjet* publisher, u32 event, void* payload, u32 size) override;

    u32 value = 0;
    std::string name;
};

/// A container that owns its elements; its stream form is the plain container's.
class CTestGroup : public CBaseGestObjet
{
public:
    static constexpr TYPE_OBJET kTypeCode = 0x8000F001;

    CTestGroup();
    ~CTestGroup() override;
};

/// Type code of the view record: the load takes the object set with BaseSetTestView.
constexpr TYPE_OBJET kTestViewType = 0x1000F001;
/// Type code of a node that its fix-up replaces by a new node (as a placeholder replaces a
/// block): the replacement is filed and is the load's own.
constexpr TYPE_OBJET kTestReplacedNodeType = 0x2000F003;

/// Constructions and live instances of CTestNode and CTestGroup.
int TestObjectsConstructed();
int TestObjectsAlive();

/// The object the view rows hand to a load (null: the document has no such view).
void BaseSetTestView(CBaseGestObjet* view);

/// Registers the rows of the test classes for its lifetime.
class CTestTypesRegistration
{
public:
    CTestTypesRegistration();
    ~CTestTypesRegistration();
    CTestTypesRegistration(const CTestTypesRegistration&) = delete;
    CTestTypesRegistration& operator=(const CTestTypesRegistration&) = delete;
};
