#pragma once

// Fakes of the end of a parameter dialog: a document that records the undo actions, a page that
// writes one entry of the record when it stores, and a fixture with the document registered.

#include "../CNullEditingDocument.h"
#include "../templates/FctTypeFixture.h"
#include "fct/core/IFctEditingDocument.h"
#include "fct/core/IFctParamPage.h"
#include "shared/FCTMET_DES_PARAM.h"

#include <string>
#include <vector>

/// Records the undo actions; nothing else is asked of it here.
class CUndoRecordingDocument : public CNullEditingDocument
{
public:
    int GetUndoDepth() const override { return static_cast<int>(actions.size()); }
    void BeginUndoAction(const std::string& label) override
    {
        ++open;
        pending = label;
        storesAtBegin = *stores;
    }
    void EndUndoAction() override
    {
        --open;
        actions.push_back(pending);
    }

    std::vector<std::string> actions;
    std::string pending;
    int open = 0;
    const int* stores = nullptr;
    int storesAtBegin = -1;
};

/// A page that writes one entry of the record when it stores.
class CEntryPage : public IFctParamPage
{
public:
    CEntryPage(int index, s32 value, bool reports, int& stores)
        : m_index(index), m_value(value), m_reports(reports), m_stores(stores)
    {
    }
    void LoadParams(const FCTMET_DES_PARAM&) override {}
    void StoreParams(FCTMET_DES_PARAM& record) override
    {
        ++m_stores;
        record.params[m_index].value = m_value;
    }
    void SetBlock(CFctBase*) override {}
    bool ReportsChange() const override { return m_reports; }

private:
    int m_index;
    s32 m_value;
    bool m_reports;
    int& m_stores;
};

/// A block type fixture with the recording document registered as the editing document; `stores`
/// counts the pages' stores.
class ParamPagesTest : public FctTypeTest
{
protected:
    void SetUp() override
    {
        FctTypeTest::SetUp();
        undo.stores = &stores;
        FctSetEditingDocument(&undo);
    }
    void TearDown() override
    {
        FctSetEditingDocument(nullptr);
        FctTypeTest::TearDown();
    }

    CUndoRecordingDocument undo;
    int stores = 0;
};
