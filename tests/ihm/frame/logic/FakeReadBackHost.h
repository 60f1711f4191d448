/*
 * Plays the main frame for read back and software updates without showing a dialog. The test fills
 * the script fields, the code under test calls the host through either interface, and the record
 * fields then show what was asked. Opened and new projects are both built by MakeProject on the
 * shared catalogue and transfer host, and `open` owns the current one. Document pointers given out
 * are borrowed from it and end with it.
 */
#pragma once

// The main frame around the read back and the software updates, scripted: the projects it
// opens and makes (documents of the transfer tests' catalogue controller), the rebuild
// dialog's answers, the firmware chosen, and a record of what it was asked.

#include "DocFixture.h"

#include "dev/CDevBinaireCible.h"
#include "dev/CDevCatalogue.h"
#include "dev/CDevJ9.h"
#include "dll/CDllDC46.h"
#include "ihm/doc/CIhmHeadlessTransferHost.h"
#include "ihm/frame/logic/IIhmReadBackHost.h"
#include "ihm/frame/logic/IIhmSoftwareUpdateHost.h"
#include "platform/Event.h"
#include "shared/ChargeurEntry.h"

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CFakeReadBackHost : public IIhmReadBackHost, public IIhmSoftwareUpdateHost
{
public:
    // Both objects are kept by reference and must outlive the host. The catalogue is not const
    // because MakeProject selects a mode on its first controller.
    CFakeReadBackHost(CDevCatalogue& catalogue, CIhmHeadlessTransferHost& transfer)
        : m_catalogue(catalogue), m_transfer(transfer)
    {
    }

    // ---- Shared ----

    const CDevCatalogue& GetCatalogue() const override { return m_catalogue; }
    void WaitForTransfer(unsigned textId, const std::function<bool(int)>& ended) override
    {
        // Calls `ended` once with an endless wait and ignores its answer, so this returns after
        // that call even if the answer is false.
        progressTexts.push_back(textId);
        ended(Event::kWaitForever);
    }
    void ShowProgramView() override { ++programViewsShown; }

    // ---- Read back ----

    std::string GetUserFolder() const override { return userFolder; }
    // One counter goes up here and down in EndWaitCursor, so it reads 0 again once the calls are
    // paired.
    void BeginWaitCursor() override { ++waitCursors; }
    void EndWaitCursor() override { --waitCursors; }
    // The model is dereferenced, so it must not be null. The answer is true whatever the loader
    // reports.
    bool CheckControllerPassword(u32 operation, const CDevJ9* model) override
    {
        passwordChecks.push_back(operation);
        // The loader grants a program read only after the password state was read.
        u8 buffer[CDllDC46::kSmallBufferSize] = {};
        int result = 0;
        g_DllLoader.GetPasswordState(CHARGEUR_CIBLE_CONTROLEUR, buffer, &result,
                                     &model->GetModel());
        return true;
    }
    CIhmProjetDoc* GetActiveDocument() override
    {
        return open != nullptr ? open->document.get() : nullptr;
    }
    void CloseProject() override
    {
        // `closes` counts projects really closed: a call with none open changes nothing. Replacing
        // a project through OpenProjectFile or NewProject is not counted either.
        if (open != nullptr)
        {
            ++closes;
            open.reset();
        }
    }
    CIhmProjetDoc* OpenProjectFile(const std::string& path, bool readBack) override
    {
        // Logged before the failure test, so refused attempts show up too. On failure the project
        // already open stays open.
        opened.emplace_back(path, readBack);
        if (openFails)
        {
            return nullptr;
        }
        // Assigning destroys the previous project, so document pointers taken from it earlier
        // become invalid. The file's content is not read: ladderFiles alone picks language 1 or 2.
        open = MakeProject(ladderFiles ? 1 : 2);
        open->document->SetPathName(path);
        // Runs once the path is set and the project is already the active document, so the
        // callback can adjust it before the caller sees it.
        if (onOpen)
        {
            onOpen(*open->document);
        }
        return open->document.get();
    }
    CIhmProjetDoc* NewProject(int language) override
    {
        // The language is recorded even when the script refuses to make a project.
        newProjects.push_back(language);
        if (!makesNewProjects)
        {
            return nullptr;
        }
        open = MakeProject(language);
        return open->document.get();
    }
    ERebuild ChooseRebuild(const std::string& path, std::string& chosen) override
    {
        rebuildPaths.push_back(path);
        // With no scripted answer left the dialog counts as cancelled and `chosen` keeps its
        // value.
        if (rebuildAnswers.empty())
        {
            return ERebuild::kCancel;
        }
        // The pair is copied, not bound by reference, because pop_front destroys the front element
        // before `file` is used.
        const auto [answer, file] = rebuildAnswers.front();
        rebuildAnswers.pop_front();
        chosen = file;
        return answer;
    }
    IFctLayoutView* GetLayoutView(CIhmProjetDoc&) override { return layoutView; }
    void SaveDocumentAs(CIhmProjetDoc&) override { ++savesAs; }
    void RefreshLadderViews(CIhmProjetDoc&) override { ++ladderRefreshes; }
    void UpdateTitleBlock(CIhmProjetDoc&) override { ++titleBlocks; }

    // ---- Software updates ----

    const CDevJ9* ChooseControllerFromList() override
    {
        ++listsShown;
        return listChoice;
    }
    std::unique_ptr<CDevBinaireCible> ChooseFirmware(const CDevJ9&, u16 modeId) override
    {
        // The mode is recorded even when an empty firmwarePath makes the choice come back null.
        firmwareModes.push_back(modeId);
        return firmwarePath.empty() ? nullptr : std::make_unique<CDevBinaireCible>(firmwarePath);
    }
    u8 GetSimulatorLanguage() const override { return simulatorLanguage; }

    /// A project of the catalogue's first controller in that language's mode.
    std::unique_ptr<SDocHarness> MakeProject(int language)
    {
        // Language 1 gives the harness true, other values false.
        auto harness = std::make_unique<SDocHarness>(language == 1);
        harness->host.catalogue = &m_catalogue;
        harness->document->AttachTransfer(m_transfer);
        harness->document->OnNewDocument();
        // The first controller is used unchecked, so the catalogue must hold at least one.
        auto* controller = static_cast<CDevJ9*>(m_catalogue.GetHead());
        // The language number serves as the mode id. The controller belongs to the catalogue, so
        // the selection remains on it after this project is gone, and the next MakeProject selects
        // again.
        controller->SelectMode(static_cast<u16>(language));
        harness->document->ApplyControllerChoice(*controller, false);
        return harness;
    }

    // ---- Script ----

    std::string userFolder;
    bool openFails = false;
    bool ladderFiles = false;
    /// Runs on each project opened, as its file gives it.
    std::function<void(CIhmProjetDoc&)> onOpen;
    bool makesNewProjects = false;
    // Used from the front, one pair per ChooseRebuild call.
    std::deque<std::pair<ERebuild, std::string>> rebuildAnswers;
    IFctLayoutView* layoutView = nullptr;
    const CDevJ9* listChoice = nullptr;
    std::string firmwarePath;
    u8 simulatorLanguage = 1;

    // ---- Record ----

    std::unique_ptr<SDocHarness> open;
    // The path and the readBack flag of each OpenProjectFile call, in call order.
    std::vector<std::pair<std::string, bool>> opened;
    std::vector<int> newProjects;
    std::vector<std::string> rebuildPaths;
    std::vector<u32> passwordChecks;
    std::vector<unsigned> progressTexts;
    std::vector<u16> firmwareModes;
    int waitCursors = 0;
    int programViewsShown = 0;
    int closes = 0;
    int savesAs = 0;
    int ladderRefreshes = 0;
    int titleBlocks = 0;
    int listsShown = 0;

private:
    CDevCatalogue& m_catalogue;
    CIhmHeadlessTransferHost& m_transfer;
};
