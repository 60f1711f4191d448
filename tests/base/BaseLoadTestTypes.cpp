/*
 * Builds the small objects that the loader tests read and write, and registers with the object
 * factory how a load obtains them. Constructors and destructors keep two process-wide counters,
 * from which a test works out what a load built and what it left alive. The registration object
 * must live as long as any load that uses these types, and a test that wants the view record must
 * set the view before loading.
 */
#include "BaseLoadTestTypes.h"

#include "base/BaseLoader.h"
#include "base/BaseObjectFactory.h"
#include "base/CBaseBuffer.h"

#include <utility>

namespace
{

// Never goes down and is not reset between tests, so tests compare differences, not absolute
// values.
int s_constructed = 0;
int s_alive = 0;
CBaseGestObjet* s_view = nullptr;

void Born()
{
    ++s_constructed;
    ++s_alive;
}

} // namespace

CTestNode::CTestNode()
{
    SetType(kTypeCode);
    Born();
}

// Delegating sets the type code and counts the object once; calling Born here as well would count
// it twice.
CTestNode::CTestNode(u32 value_, std::string name_) : CTestNode()
{
    value = value_;
    name = std::move(name_);
}

CTestNode::~CTestNode()
{
    --s_alive;
}

bool CTestNode::Serialize(CBaseBuffer& stream)
{
    // The base part goes first, then value and name, in the same order for both directions;
    // changing one side alone would break reading back.
    CBaseObjet::Serialize(stream);
    if (stream.IsStoring())
    {
        stream.WriteU32(value);
        stream.WriteString(name);
    }
    else
    {
        stream.ReadU32(value);
        stream.ReadString(name);
    }
    return true;
}

int CTestNode::Notify(CBaseObjet*, u32, void*, u32)
{
    return 0;
}

CTestGroup::CTestGroup() : CBaseGestObjet(true)
{
    SetType(kTypeCode);
    Born();
}

CTestGroup::~CTestGroup()
{
    --s_alive;
}

int TestObjectsConstructed()
{
    return s_constructed;
}

int TestObjectsAlive()
{
    return s_alive;
}

void BaseSetTestView(CBaseGestObjet* view)
{
    s_view = view;
}

CTestTypesRegistration::CTestTypesRegistration()
{
    SBaseObjectType node;
    node.obtain = [](SBaseReadContext&) -> CBaseObjet* { return new CTestNode(); };
    BaseRegisterObjectType(CTestNode::kTypeCode, node);

    SBaseObjectType group;
    group.obtain = [](SBaseReadContext&) -> CBaseObjet* { return new CTestGroup(); };
    BaseRegisterObjectType(CTestGroup::kTypeCode, group);

    SBaseObjectType view;
    view.obtain = [](SBaseReadContext&) -> CBaseObjet* { return s_view; };
    // The view belongs to the test and outlives the load, so a cancelled load must not delete it
    // as one of its own.
    view.createsObject = false;
    BaseRegisterObjectType(kTestViewType, view);

    // Starts as a copy of the node's row, so the record is read as an ordinary node before the
    // fix-up runs.
    SBaseObjectType replaced = node;
    replaced.fixUp = [](SBaseReadContext& context, CBaseObjet* object) -> CBaseObjet*
    {
        auto* const read = static_cast<CTestNode*>(object);
        auto* const replacement = new CTestNode(read->value, "replacement");
        // The value has been copied by now. The replacement is then filed under the record's
        // stream identifier, so that references find it, and noted as created, so that a cancelled
        // load can delete it.
        delete read;
        BasePutLoadedObject(context.streamId, replacement);
        BaseNoteCreatedObject(replacement);
        return nullptr;
    };
    BaseRegisterObjectType(kTestReplacedNodeType, replaced);
}

CTestTypesRegistration::~CTestTypesRegistration()
{
    BaseUnregisterObjectType(CTestNode::kTypeCode);
    BaseUnregisterObjectType(CTestGroup::kTypeCode);
    BaseUnregisterObjectType(kTestViewType);
    BaseUnregisterObjectType(kTestReplacedNodeType);
}
