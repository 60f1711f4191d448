#pragma once

#include "CompilTestDiagram.h"
#include "libs/compiler/CCompilateur.h"
#include "shared/ModLogEntries.h"
#include "shared/SModeleControleur.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// A compile test: the real logic model library loaded from the program folder (its module
/// handle is what the compiler gets), a diagram built from its descriptions, a controller model
/// with a setpoint page of 64 bytes and no resource check, and a zeroed image and report.
class CompilTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string path = std::string(J9_PROGRAM_DIR) + "/" + kModLogFileName;
        m_modLog = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(m_modLog, nullptr) << dlerror();
        m_logic = reinterpret_cast<ModLogLogicEntry>(dlsym(m_modLog, "J9DC41_MODELE_LOGIQUE"));
        ASSERT_NE(m_logic, nullptr);
        m_diagram = std::make_unique<CompilTestDiagram>(m_logic);
        m_controller->flashSize = 64;
    }

    void TearDown() override
    {
        for (uint16_t type : m_added)
            m_logic(MODLOG_RETIRE_LOGIQUE, nullptr, &type, nullptr);
        m_diagram.reset();
        if (m_modLog != nullptr)
            dlclose(m_modLog);
    }

    /// Runs one command of the compiler on the test's diagram.
    int Compile(int command)
    {
        SCompilArgs args;
        args.command = command;
        args.diagram = &m_diagram->Diagram();
        args.controller = m_controller.get();
        args.image = m_image.get();
        args.report = m_report.get();
        args.indexChars = m_indexChars;
        args.stepLimit = m_stepLimit;
        args.waitCallback = m_waitCallback;
        args.interruptFlag = &m_interrupt;
        args.modLogModule = m_modLog;
        return CCompilateur(args).Run();
    }

    /// Registers a description of a user block type (above the built-ins) for this test.
    void Register(SModeleLogique& model)
    {
        ASSERT_EQ(m_logic(MODLOG_AJOUTE_LOGIQUE, nullptr, &model.type, &model), MODLOG_OK);
        m_added.push_back(model.type);
    }

    /// A user block description with the given pins, everything else zero.
    static std::unique_ptr<SModeleLogique> UserModel(uint16_t type)
    {
        auto model = std::make_unique<SModeleLogique>();
        std::snprintf(model->name, sizeof model->name, "USER%u", type);
        model->type = type;
        model->origin = 2;
        model->lockState = 1;
        return model;
    }

    SBlocDiagramme& Add(uint16_t type, uint16_t number) { return m_diagram->Add(type, number); }
    void Link(SBlocDiagramme& from, int output, SBlocDiagramme& to, int input)
    {
        m_diagram->Link(from, output, to, input);
    }

    const uint32_t* Init() const { return m_image->init; }
    const uint32_t* Cyclic() const { return m_image->cyclic; }

    void* m_modLog = nullptr;
    ModLogLogicEntry m_logic = nullptr;
    std::unique_ptr<CompilTestDiagram> m_diagram;
    std::unique_ptr<SModeleControleur> m_controller = std::make_unique<SModeleControleur>();
    std::unique_ptr<SProgImage> m_image = std::make_unique<SProgImage>();
    std::unique_ptr<SCompilRapport> m_report = std::make_unique<SCompilRapport>();
    const SCompilIndexChars* m_indexChars = nullptr;
    int m_stepLimit = kCompilStepLimit;
    CompilWaitCallback m_waitCallback = nullptr;
    std::atomic<int32_t> m_interrupt{0};
    std::vector<uint16_t> m_added;
};
