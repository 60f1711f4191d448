// Guards the installed catalogue that every later part of the program runs on: it loads in each
// language without a message, registers every controller, extension and performance table, its
// text catalogues name every device and mode, and its parts refer to one another coherently.
#include "dev/CDevCatalogue.h"

#include "DevCatalogueFixture.h"
#include "dev/CDevExtension.h"
#include "dev/CDevExtensionKinds.h"
#include "dev/CDevGroupe.h"
#include "dev/CDevJ9.h"
#include "dev/CDevModeFonc.h"
#include "dev/DevLdIndex.h"
#include "dev/DevText.h"
#include "libs/modlog/BuiltinDescriptions.h"
#include "platform/Cp1252.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>

namespace
{

// The tests call Load first and then walk the catalogue through Devices and Modes. Both helpers
// hand out plain pointers without passing on ownership, so a test fetches them again after each
// Load. The registry, the library source and the message sink come from the base fixture and show
// what the load did.
class InstalledCatalogueTest : public DevCatalogueFixture
{
protected:
    /// Loads the installed catalogue into a fresh registry, as the program does once a run.
    bool Load(unsigned language)
    {
        // The fake registry refuses a key it already holds, so a second load in the same test
        // needs an empty one. The tables seen pile up as well, and would spoil the count of one
        // visit per table.
        m_registry = CFakeModelRegistry{};
        m_libraries.tablesSeen.clear();
        m_catalogue.SetLanguage(language);
        return m_catalogue.Load(DevInstalledCatalogueFolder() + CDevCatalogue::kCatalogueFileName,
                                true);
    }

    template <typename Device> std::vector<Device*> Devices() const
    {
        std::vector<Device*> devices;
        // GetNext returns the current device and moves the position on in one call, so devices of
        // another type are passed over and the catalogue's order is kept. With CDevBase as the
        // type, the cast lets every device through.
        POSITION position = m_catalogue.GetHeadPosition();
        while (position != nullptr)
        {
            if (auto* device = dynamic_cast<Device*>(m_catalogue.GetNext(position)))
            {
                devices.push_back(device);
            }
        }
        return devices;
    }

    std::vector<CDevModeFonc*> Modes(const CDevJ9& controller) const
    {
        std::vector<CDevModeFonc*> modes;
        POSITION position = controller.GetModes().GetHeadPosition();
        while (position != nullptr)
        {
            // The cast is not checked at run time, so this relies on the list holding nothing but
            // CDevModeFonc objects.
            modes.push_back(static_cast<CDevModeFonc*>(controller.GetModes().GetNext(position)));
        }
        return modes;
    }
};

std::vector<std::string> ConnectionNames(const SConnectionEntry* entries, int count)
{
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
    {
        names.push_back(DevFieldText(entries[i].name));
    }
    return names;
}

} // namespace

TEST_F(InstalledCatalogueTest, LoadsInFrenchAndEnglishAndRegistersEveryModel)
{
    struct Case
    {
        const char* name;
        unsigned language;
        const char* designation; ///< of FJ920D24
    } const cases[] = {
        {"French", 0, "Contrôleur 12 entrées 8 sorties"},
        {"English", 1, "Controller 12 inputs 8 outputs"},
        {"German falls back to English", 2, "Controller 12 inputs 8 outputs"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Messages add up in the sink over the cases; clearing it makes the check below speak for
        // this load alone.
        m_sink.Clear();
        ASSERT_TRUE(Load(c.language));
        EXPECT_TRUE(m_sink.GetMessages().empty());

        // Every device is registered under its own key, with the record the catalogue holds.
        const std::vector<CDevJ9*> controllers = Devices<CDevJ9>();
        const std::vector<CDevExtension*> extensions = Devices<CDevExtension>();
        // Equal counts together with the lookups below make the match one to one. Were two
        // controllers to share a key, the registry would refuse the second and its map would come
        // out one short.
        EXPECT_EQ(m_registry.controllers.size(), controllers.size());
        for (const CDevJ9* controller : controllers)
        {
            SCOPED_TRACE(controller->GetReference());
            // The registry's keys are one byte, so only the low byte of the device key counts:
            // 0x0122 would be looked up as 0x22.
            const auto registered = m_registry.controllers.find(controller->GetKey() & 0xFF);
            ASSERT_NE(registered, m_registry.controllers.end());
            EXPECT_EQ(std::memcmp(registered->second.get(), &controller->GetModel(),
                                  sizeof(SModeleControleur)),
                      0);
            EXPECT_EQ(std::string(controller->GetModel().name), controller->GetName());
        }
        EXPECT_EQ(m_registry.extensions.size(), extensions.size());
        for (const CDevExtension* extension : extensions)
        {
            SCOPED_TRACE(extension->GetReference());
            // The registry files an extension under its key and the reference text in its record,
            // so this lookup also checks that the catalogue passed the position as key and that
            // both references agree.
            const auto registered = m_registry.extensions.find(
                {static_cast<u8>(extension->GetPosition()), extension->GetReference()});
            ASSERT_NE(registered, m_registry.extensions.end());
            EXPECT_EQ(std::memcmp(registered->second.get(), &extension->GetModel(),
                                  sizeof(SModeleExtension)),
                      0);
        }
        // Every table is registered once the block libraries have added theirs.
        ASSERT_FALSE(m_registry.tables.empty());
        std::set<int> registeredTables;
        for (const auto& table : m_registry.tables)
        {
            EXPECT_EQ(table.second->tableNumber, table.first);
            registeredTables.insert(table.first);
        }
        // A set hides repeats, hence the size check that follows: tables seen as 1, 2, 2 would
        // give the set {1, 2} but a count of 3.
        EXPECT_EQ(std::set<int>(m_libraries.tablesSeen.begin(), m_libraries.tablesSeen.end()),
                  registeredTables);
        EXPECT_EQ(m_libraries.tablesSeen.size(), registeredTables.size());
        // The designation is held in code page 1252, where the ô of Contrôleur is one byte, while
        // the expected literal has two in UTF-8.
        EXPECT_EQ(Cp1252ToUtf8(m_catalogue.FindDevice("FJ920D24")->GetDesignation()),
                  c.designation);
    }
}

TEST_F(InstalledCatalogueTest, TheRangeHasEveryKindOfDevice)
{
    ASSERT_TRUE(Load(0));
    const std::vector<CDevJ9*> controllers = Devices<CDevJ9>();
    EXPECT_TRUE(std::any_of(controllers.begin(), controllers.end(),
                            [](const CDevJ9* c) { return c->HasFrontPanel(); }))
        << "a controller with display and keys";
    EXPECT_TRUE(std::any_of(controllers.begin(), controllers.end(),
                            [](const CDevJ9* c) { return !c->HasFrontPanel(); }))
        << "a controller without display";

    const CDevExtensionKinds& kinds = CDevExtensionKinds::Installed();
    // Lambdas without captures convert to a plain function pointer, which lets the table hold
    // them. Input and output extensions have no predicate of their own here and are found as those
    // that the four others reject.
    struct Kind
    {
        const char* name;
        bool (*is)(const CDevExtensionKinds&, const std::string&);
    } const wanted[] = {
        {"inputs and outputs", [](const CDevExtensionKinds& k, const std::string& r)
         { return !k.IsAnalog(r) && !k.IsModbus(r) && !k.IsEthernet(r) && !k.IsCommModule(r); }},
        {"analogue",
         [](const CDevExtensionKinds& k, const std::string& r) { return k.IsAnalog(r); }},
        {"Modbus", [](const CDevExtensionKinds& k, const std::string& r) { return k.IsModbus(r); }},
        {"Ethernet",
         [](const CDevExtensionKinds& k, const std::string& r) { return k.IsEthernet(r); }},
        {"communication module",
         [](const CDevExtensionKinds& k, const std::string& r) { return k.IsCommModule(r); }},
    };
    const std::vector<CDevExtension*> extensions = Devices<CDevExtension>();
    for (const Kind& kind : wanted)
    {
        EXPECT_TRUE(std::any_of(extensions.begin(), extensions.end(),
                                [&](const CDevExtension* e)
                                { return kind.is(kinds, e->GetReference()); }))
            << kind.name;
    }
}

TEST_F(InstalledCatalogueTest, TextCataloguesNameEveryDeviceCategoryAndMode)
{
    for (const unsigned language : {0u, 1u})
    {
        SCOPED_TRACE(language);
        ASSERT_TRUE(Load(language));
        // The path keeps the folder of the catalogue file and swaps the file name for one with the
        // language number: language 1 gives /x/J9Txtctl_1.tj9.
        EXPECT_EQ(m_catalogue.TextCataloguePath("/x/J9dc15_ctlg.tj9"),
                  "/x/J9Txtctl_" + std::to_string(language) + ".tj9");
        for (const CDevBase* device : Devices<CDevBase>())
        {
            SCOPED_TRACE(device->GetReference());
            EXPECT_FALSE(device->HasMissingTexts());
            EXPECT_FALSE(device->GetDesignation().empty());
            EXPECT_FALSE(device->GetComment().empty());
        }
        for (const CDevJ9* controller : Devices<CDevJ9>())
        {
            SCOPED_TRACE(controller->GetReference());
            for (const CDevModeFonc* mode : Modes(*controller))
            {
                EXPECT_FALSE(mode->GetDisplayText().GetText().empty()) << mode->GetId();
            }
            // One text line per connection, starting with the connection's name and "-".
            const SModeleControleur& model = controller->GetModel();
            const std::vector<std::string> inputs = ConnectionNames(model.inputs, model.inputCount);
            for (std::size_t i = 0; i < inputs.size(); ++i)
            {
                // rfind with position 0 can match at the start only, so a result of 0 means that
                // the line begins with the name and the dash; the same text further on does not
                // count.
                EXPECT_EQ(
                    controller->GetIoLine(static_cast<int>(i), true).rfind(inputs[i] + "-", 0), 0u);
            }
            // Valid indexes run from 0 to inputCount - 1; the first one past them must give an
            // empty line rather than an error.
            EXPECT_EQ(controller->GetIoLine(model.inputCount, true), "");
        }
        POSITION position = m_catalogue.GetCategories().GetHeadPosition();
        while (position != nullptr)
        {
            const auto* category =
                static_cast<const CDevGroupe*>(m_catalogue.GetCategories().GetNext(position));
            SCOPED_TRACE(category->GetNumber());
            EXPECT_FALSE(category->GetName().empty());
            EXPECT_FALSE(category->GetFirstPicture().empty());
            for (const std::string& reference : category->GetReferences())
            {
                EXPECT_NE(m_catalogue.FindDevice(reference), nullptr) << reference;
            }
        }
    }
}

TEST_F(InstalledCatalogueTest, ItsPartsReferToOneAnother)
{
    ASSERT_TRUE(Load(0));
    for (const CDevJ9* controller : Devices<CDevJ9>())
    {
        SCOPED_TRACE(controller->GetReference());
        for (const std::string& reference : controller->GetCompatibleReferences())
        {
            EXPECT_NE(m_catalogue.FindDevice(reference, CDevExtension::kTypeCode), nullptr)
                << reference;
        }
        // With no modes the loop below would check nothing and pass.
        ASSERT_FALSE(controller->GetModes().IsEmpty());
        for (CDevModeFonc* mode : Modes(*controller))
        {
            SCOPED_TRACE(mode->GetId());
            // Mode 1 is ladder, mode 2 FBD; the default is the last one, FBD.
            EXPECT_TRUE(mode->GetId() == 1 || mode->GetId() == 2);
            // The mode is selected on a copy because the model read afterwards depends on it; the
            // catalogue's own controller stays as loaded for the next mode and the rest of the
            // test.
            CDevJ9 copy;
            copy.CopyFrom(*controller);
            copy.SelectMode(static_cast<u16>(mode->GetId()));
            const SModeleControleur& model = copy.GetModel();
            EXPECT_EQ(m_registry.tables.count(model.perfTableNumber), 1u);
            EXPECT_LE(model.minCycleFactor, model.defaultCycleFactor);
            EXPECT_LE(model.defaultCycleFactor, model.maxCycleFactor);
            // The block-library slots of the FBD simulator accept firmware of major 1, minor 2
            // or below; the installer checks the default mode's against it.
            if (mode->GetId() == 2)
            {
                EXPECT_EQ(model.firmwareVersion[0], 1);
                EXPECT_LE(model.firmwareVersion[1], 2);
            }
            // Ladder elements that an extension owns carry that extension's connection names.
            std::size_t position = 0;
            // NextBlockLimit moves the position on, so it is declared outside the loop and each
            // continue goes on to the next limit; null ends the walk.
            while (const CDevRemarqBloc* limit = mode->NextBlockLimit(position))
            {
                s32 extensionPosition = 0;
                s32 first = 0;
                s32 letter = 0;
                // The order matters: extensionPosition is looked at only once the property is
                // found. Limits of position 3 and of block types other than 161 and 166 are passed
                // over, as the label check does not apply to them.
                if (!limit->GetExtensionProperty(extensionPosition) || extensionPosition == 3 ||
                    (limit->GetBlockType() != 161 && limit->GetBlockType() != 166))
                {
                    continue;
                }
                ASSERT_TRUE(limit->FindProperty(CDevRemarqBloc::kPropFirstNumber, first));
                ASSERT_TRUE(limit->FindProperty(CDevRemarqBloc::kPropLetter, letter));
                for (const CDevExtension* extension : Devices<CDevExtension>())
                {
                    const SModeleExtension& x = extension->GetModel();
                    // Type 161 is checked against the inputs, and 166, the only other type left
                    // here, against the outputs.
                    const bool input = limit->GetBlockType() == 161;
                    if (x.positionCode != extensionPosition ||
                        (input ? x.inputCount : x.outputCount) == 0)
                    {
                        continue;
                    }
                    SCOPED_TRACE(extension->GetReference());
                    const std::vector<std::string> names =
                        input ? ConnectionNames(x.inputs, x.inputCount)
                              : ConnectionNames(x.outputs, x.outputCount);
                    // The count must match before the names are compared, as a longer list would
                    // take index characters beyond what the limit covers.
                    ASSERT_EQ(names.size(), static_cast<std::size_t>(limit->GetCount()));
                    for (std::size_t i = 0; i < names.size(); ++i)
                    {
                        // Name i is the letter followed by the index character at first + i: with
                        // letter 'I' and first 1, name 0 is 'I' and then kDevLdIndexChars[1]. The
                        // cast is needed because braces do not allow a narrowing from s32 to char.
                        const std::string label = {static_cast<char>(letter),
                                                   kDevLdIndexChars[first + i]};
                        EXPECT_EQ(names[i], label);
                    }
                }
            }
        }
    }
    // Every built-in FBD and ladder block type is priced in the standard table.
    const SModelePerf& table = *m_registry.tables.at(1);
    // A set, so that count gives 1 for a priced type however many entries share its key.
    std::set<int> priced;
    for (int i = 0; i < table.entryCount; ++i)
    {
        EXPECT_NE(table.entries[i].value, 0);
        priced.insert(table.entries[i].key);
    }
    for (const int type : {1, 2, 3, 7, 29, 35, 38, 87, 98, 99, 151, 159, 161, 166, 175})
    {
        EXPECT_EQ(priced.count(type), 1u) << type;
    }
}

TEST_F(InstalledCatalogueTest, ConnectionsAndConnectableBlocksMatchBothWays)
{
    // A type name that no block connects to leaves the connection without any block to put on
    // it; an input block's name on an output, the same. A block whose type no terminal of the
    // range accepts (the 12-bit analogue input, the bus integers) can be placed on no device.
    std::set<std::string> inputTypes;
    std::set<std::string> outputTypes;
    for (const SModeleLogique& block : BuildBuiltinDescriptions())
    {
        const std::string connection = DevFieldText(block.connection);
        // Blocks marked NON_CONNECTEE are left out; kept in, the name would count as a type that
        // some terminal of the range has to offer.
        if (connection != "NON_CONNECTEE")
        {
            (block.outputFlag != 0 ? outputTypes : inputTypes).insert(connection);
        }
    }
    // Two empty sets would compare equal at the end, so an empty list of block types has to stop
    // the test here.
    ASSERT_FALSE(inputTypes.empty());
    ASSERT_FALSE(outputTypes.empty());
    std::set<std::string> offeredInputs;
    std::set<std::string> offeredOutputs;
    // One pass serves both directions: each offered type must be known to a block, and the offered
    // types are gathered for the comparison with the known ones at the end.
    const auto check = [](const SConnectionEntry* entries, int count,
                          const std::set<std::string>& known, std::set<std::string>& offered)
    {
        for (int i = 0; i < count; ++i)
        {
            SCOPED_TRACE(entries[i].name);
            EXPECT_GE(entries[i].typeCount, 1);
            for (int t = 0; t < entries[i].typeCount; ++t)
            {
                const std::string type = DevFieldText(entries[i].typeNames[t]);
                EXPECT_EQ(known.count(type), 1u) << type;
                offered.insert(type);
            }
        }
    };
    ASSERT_TRUE(Load(0));
    for (const CDevJ9* controller : Devices<CDevJ9>())
    {
        SCOPED_TRACE(controller->GetReference());
        const SModeleControleur& model = controller->GetModel();
        check(model.inputs, model.inputCount, inputTypes, offeredInputs);
        check(model.outputs, model.outputCount, outputTypes, offeredOutputs);
    }
    for (const CDevExtension* extension : Devices<CDevExtension>())
    {
        SCOPED_TRACE(extension->GetReference());
        const SModeleExtension& model = extension->GetModel();
        check(model.inputs, model.inputCount, inputTypes, offeredInputs);
        check(model.outputs, model.outputCount, outputTypes, offeredOutputs);
    }
    // The sets gather over controllers and extensions together, so a type need be accepted by one
    // device somewhere in the range, not by each of them.
    EXPECT_EQ(offeredInputs, inputTypes) << "every input block has a terminal in the range";
    EXPECT_EQ(offeredOutputs, outputTypes) << "every output block has a terminal in the range";
}

TEST_F(InstalledCatalogueTest, ExtensionKindsComeWithTheCatalogue)
{
    ASSERT_TRUE(Load(0));
    // FJ9XD10R and FJ9XCM24 begin with the same eight bytes but differ in whether they have
    // settings, so the flag and the bytes need separate checks.
    struct Case
    {
        const char* reference;
        bool settings;
        std::vector<u8> firstBytes;
    } const cases[] = {
        {"FJ9XMB24", true, {0x00, 0x11, 0x01, 0x01, 0xFA, 0x00, 0x00, 0x00}},
        // The equivalent of the entry's last reference gets its own defaults too.
        {"FJ9XMB12", true, {0x00, 0x11, 0x01, 0x01, 0xFA, 0x00, 0x00, 0x00}},
        {"FJ9XA22", true, {0x22, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFA, 0x00}},
        {"FJ9XET24", true, {0x00, 0x00, 0x00, 0x00, 0xFE, 0x0A, 0x00, 0x00}},
        {"FJ9XCM24", true, {0x00, 0x00, 0x00, 0x00, 0xFA, 0x00, 0x00, 0x00}},
        {"FJ9XD10R", false, {0x00, 0x00, 0x00, 0x00, 0xFA, 0x00, 0x00, 0x00}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.reference);
        // dynamic_cast passes null through, so the check below catches both a missing reference
        // and a device that is not an extension.
        const auto* extension = dynamic_cast<CDevExtension*>(m_catalogue.FindDevice(c.reference));
        ASSERT_NE(extension, nullptr);
        EXPECT_EQ(extension->HasCommSettings(), c.settings);
        const auto& settings = extension->GetCommSettings();
        EXPECT_EQ(std::vector<u8>(settings.begin(), settings.begin() + 8), c.firstBytes);
    }
    // These free functions take a bare reference and no catalogue, so they are asked after the
    // load has brought the kinds in.
    EXPECT_TRUE(DevIsModbusExtension("FJ9XMB12"));
    EXPECT_TRUE(DevIsAnalogExtension("FJ9XA22"));
    EXPECT_TRUE(DevIsEthernetExtension("FJ9XET24"));
    EXPECT_FALSE(DevIsModbusExtension("FJ9XET24"));
}
