#pragma once

// The ladder elements that an operating mode gives a program, built aside from it: a new grid
// with the mode's rung count and one element record per limit, the elements of every limit in
// limit order (the program's block of that number and type taken again, a new one otherwise)
// with their I/O numbers and key masks, the old grid's cells copied by element, and the blocks
// of the program that no limit keeps. The program is not touched before Apply.

#include "base/BaseTypes.h"

#include <memory>
#include <vector>

class CDevModeFonc;
class CDevRemarqBloc;
class CFctBase;
class CFctGestFonction;
class CFctLdDispatcher;
class CFctModeFonc;

class CIhmLdModeRebuild
{
public:
    /// Rungs of a grid whose mode gives no row count.
    static constexpr int kDefaultRungs = 120;

    /// Where the blocks of the program go when the result is applied.
    enum class EOrder
    {
        kRebuildOrder,     ///< the grid first, then the elements in limit order
        kKeepProgramOrder, ///< the program's blocks stay where they were, new ones after them
    };

    /// Builds the result for the blocks of the program (which it only reads) and the mode.
    CIhmLdModeRebuild(const std::vector<CFctBase*>& programBlocks, const CDevModeFonc& mode);
    /// Deletes what it created and Apply did not hand over.
    ~CIhmLdModeRebuild();
    CIhmLdModeRebuild(const CIhmLdModeRebuild&) = delete;
    CIhmLdModeRebuild& operator=(const CIhmLdModeRebuild&) = delete;

    /// False when no grid could be made: nothing can be applied then.
    bool IsBuilt() const { return m_grid != nullptr; }
    /// The blocks of the program that the mode does not keep, in program order.
    const std::vector<CFctBase*>& GetRefused() const { return m_refused; }
    /// The grid and the elements, in rebuild order.
    std::vector<CFctBase*> GetBlocks() const;

    /// Every block leaves the graph; the grid and the elements, their I/O numbers and key masks
    /// set, join it in that order; the restrictions get one group per limit's type and letter.
    /// The old grid and the refused blocks are left out of the graph for the caller to delete.
    void Apply(CFctGestFonction& graph, CFctModeFonc& restrictions, EOrder order);
    /// The program's old grid, null when it had none.
    CFctBase* GetOldGrid() const { return m_oldGrid; }

private:
    struct SElement
    {
        CFctBase* block = nullptr;
        bool created = false;    ///< owned by the rebuild until applied
        int physicalNumber = -1; ///< -1 when the element has no physical I/O
        int module = 0;
        int keyMask = -1; ///< -1 when the element is no key
    };
    struct SGroup
    {
        u16 type = 0;
        u32 letter = 0;
    };

    void Build(const std::vector<CFctBase*>& programBlocks, const CDevModeFonc& mode);
    /// The elements and the record of one limit of kind 2; controller inputs and outputs
    /// take their numbers from the running counts.
    void AddLimit(const CDevRemarqBloc& limit, std::vector<CFctBase*>& remaining, int& nextInput,
                  int& nextOutput);
    /// The program's block of that number and type not taken yet, else a new one.
    SElement TakeOrCreate(std::vector<CFctBase*>& remaining, u16 type, u16 number);
    void WriteBaseCodes();
    void DeleteCreated();

    std::unique_ptr<CFctLdDispatcher> m_grid;
    CFctBase* m_oldGrid = nullptr;
    std::vector<SElement> m_elements;
    std::vector<SGroup> m_groups;
    std::vector<CFctBase*> m_refused;
    std::vector<CFctBase*> m_programOrder;
};
