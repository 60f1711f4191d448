#include "dll/CDllDC42.h"

#include "app/IhmMessages.h"
#include "dll/CDllDC41.h"
#include "dll/IDllCompileWaitSink.h"
#include "platform/ScopeExit.h"

#include <cstring>

CDllDC42 g_DllCompiler;

namespace
{
constexpr unsigned kTextMissingEntry = 37021; ///< "Erreur fonction compilateur inconnue"
constexpr unsigned kTextFormat = 37022;       ///< "%s\n(erreur n° DC42_%d)"
constexpr unsigned kTextGoOn = 38021;         ///< "Voulez-vous continuer ?"
constexpr unsigned kTextUnknownError = 38051; ///< "Erreur inconnue"

/// The wrapper whose compile runs: the compiler's callback has no context of its own.
std::atomic<CDllDC42*> s_compiling{nullptr};

unsigned ResultText(int result)
{
    if (result >= 70 && result <= 74)
        return 37030; // "Warning(s) SFC détecté(s)"
    switch (result)
    {
    case 1:
        return 37023; // "Commande inconnue"
    case 10:
        return 37024; // "Modèle fonction non chargé"
    case 20:
        return 37025; // "Modèle J9 non chargé"
    case 30:
        return 37026; // "Modèle performance non chargé"
    case 40:
        return 37027; // "Symbôle FBD/SFC inconnu"
    case 50:
        return 37028; // "Composant précédent non trouvé"
    case 52:
        return 37210; // "La fonction métier MODIF_TIME_PROG doit être reliée à ..."
    case 53:
        return 37702; // "Compilation interrompue"
    case 60:
    case 61:
        return 37029; // "Erreur(s) fatale(s) SFC détectée(s)"
    case 80:
        return 37032; // "Type de donnée inconnu"
    case 81:
        return 37033; // "Type implémenté pour usage futur"
    case 82:
        return 37097; // "Rang de génération (ordre de précédence) incohérent"
    case 83:
        return 37034; // "Instruction à générer non conforme"
    case 84:
        return 37035; // "Dépassement capacité"
    case 90:
        return 37036; // "Conflit performances nécessaires / disponibles"
    case 91:
        return 37152; // "Mode d'adressage en zone mémoire inconnu."
    default:
        return kTextUnknownError;
    }
}
} // namespace

CDllDC42::~CDllDC42()
{
    CancelCompile(nullptr);
}

bool CDllDC42::Load(const std::string& path)
{
    return LoadModule(path) && BindEntry(m_entry, "J9DC42_COMPILATEUR", kTextMissingEntry);
}

void CDllDC42::Unload()
{
    CancelCompile(nullptr);
    CDllBase::Unload();
    m_entry = nullptr;
}

bool CDllDC42::Init(SVersionDll* version)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry))
        return false;
    const int result =
        m_entry(COMPIL_VERSION, version, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                nullptr, nullptr, 0, nullptr, nullptr, g_DllModLog.GetModule());
    if (result == COMPIL_OK)
    {
        SetVersion(version);
        return true;
    }
    ReportError(result, 0);
    return false;
}

int CDllDC42::ReportError(int result, unsigned additionalTextId)
{
    std::string first;
    GetErrorText(result, first);
    const unsigned type = additionalTextId == kTextGoOn ? MB_YESNO : MB_ICONERROR;
    return ShowLibraryError(kTextFormat, first, result, additionalTextId, type);
}

bool CDllDC42::StartCompile(const SCompileJob& job)
{
    if (!CheckEntry(reinterpret_cast<const void*>(m_entry), kTextMissingEntry))
        return false;
    if (job.image == nullptr)
        return false;
    // One compile at a time in the program: the job, the flag and the callback are single.
    CDllDC42* none = nullptr;
    if (!s_compiling.compare_exchange_strong(none, this))
        return false;
    // A compile that ended may still be leaving its thread.
    m_worker.Join();
    m_interrupt.store(0);
    m_answered.Reset();
    m_ended.Reset();
    m_waitSink = job.waitSink;
    m_result = 0;
    const CompilateurEntry entry = m_entry;
    void* modLog = g_DllModLog.GetModule();
    m_started = m_worker.Start(
        [this, job, entry, modLog]
        {
            // The compile ends for its waiters on every way out, a throwing sort included;
            // Collect hands the exception over to the waiting thread.
            const ScopeExit ended(
                [this]
                {
                    s_compiling.store(nullptr);
                    m_ended.Set();
                });
            std::memset(static_cast<void*>(job.image), 0, kProgImageSize);
            if (job.sortBlocks != nullptr && job.diagram != nullptr)
                job.sortBlocks(job.diagram);
            m_result =
                entry(job.command, nullptr, job.diagram, job.controller, job.extensions[0],
                      job.extensions[1], job.extensions[2], job.image, job.report, job.indexChars,
                      kCompilStepLimit, job.waitSink != nullptr ? WaitCallback : nullptr,
                      &m_interrupt, modLog);
        });
    if (!m_started)
        s_compiling.store(nullptr);
    return m_started;
}

bool CDllDC42::WaitForCompile(int timeoutMs, int* result)
{
    if (m_started && !m_ended.Wait(timeoutMs))
        return false;
    Collect(result);
    return true;
}

bool CDllDC42::IsCompiling() const
{
    return m_started && !m_ended.IsSet();
}

void CDllDC42::RequestInterrupt()
{
    m_interrupt.store(1);
    m_answered.Set();
}

void CDllDC42::AnswerSlowCompile(bool goOn)
{
    if (!goOn)
        m_interrupt.store(1);
    m_answered.Set();
}

void CDllDC42::CancelCompile(int* result)
{
    if (IsCompiling())
        RequestInterrupt();
    WaitForCompile(Event::kWaitForever, result);
}

void CDllDC42::Collect(int* result)
{
    const std::exception_ptr failure = m_worker.TakeException();
    if (result != nullptr)
        *result = m_result;
    if (failure != nullptr)
        std::rethrow_exception(failure);
}

void CDllDC42::GetErrorText(int result, std::string& out)
{
    out = IhmLoadString(ResultText(result));
}

bool CDllDC42::IsBlockingResult(int result)
{
    return !(result == COMPIL_OK || (result >= 70 && result <= 74) ||
             result == COMPIL_ERR_PERFORMANCES);
}

int CDllDC42::WaitCallback()
{
    CDllDC42* self = s_compiling.load();
    if (self == nullptr || self->m_answered.IsSet())
        return 0;
    self->m_waitSink->PostSlowCompile();
    self->m_answered.Wait();
    return 0;
}
