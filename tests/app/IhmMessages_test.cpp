// Guards the message service: in batch mode every box is appended to Erreur.txt in the current
// folder and answered at once (a question must never wait for a user), a failure is remembered
// for the exit status; otherwise boxes reach the registered sink; a format text from a file
// whose conversions do not fit the call falls back on the next text.
#include "app/IhmMessages.h"

#include "AppTestFolders.h"
#include "app/CBaseRessources.h"
#include "app/CRecordingMessageSink.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{

/// Runs a test inside a temporary current folder, with the texts of a small table.
class IhmMessagesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folders.WriteProgramFile("texts/Texts_0.ini",
                                   "[CHAINES]\n"
                                   "37095=Erreur lors de l'acc\xC3\xA8s au fichier : %s\n"
                                   "37001=Erreur lors du chargement de la DLL %s\n"
                                   "38126=Relancez l'application.\n");
        m_folders.WriteProgramFile("texts/Texts_1.ini", "[CHAINES]\n"
                                                        "37095=Error accessing the file: %s\n");
        g_Ressources.Load();
        g_Ressources.SetLanguage(0);
        g_Ressources.SetModule(CLanguageModule::Load(m_folders.ProgramFolder(), 0));
        char* cwd = getcwd(nullptr, 0);
        m_oldCurrentFolder = cwd;
        free(cwd);
        ASSERT_EQ(chdir(m_folders.DataFolder().c_str()), 0);
    }

    void TearDown() override
    {
        IhmSetBatchMode(false);
        IhmSetMessageSink(nullptr);
        g_Ressources.ResetModule();
        g_Ressources.SetLanguage(0);
        EXPECT_EQ(chdir(m_oldCurrentFolder.c_str()), 0);
    }

    std::string Log() const
    {
        return AppTestFolders::ReadFile(m_folders.DataFolder() + "Erreur.txt");
    }

    AppTestFolders m_folders;
    std::string m_oldCurrentFolder;
};

} // namespace

TEST_F(IhmMessagesTest, BatchModeLogsEveryBoxAndAnswersWithoutWaiting)
{
    AppTestFolders::WriteFile(m_folders.DataFolder() + "Erreur.txt", "earlier run\n");
    CRecordingMessageSink sink;
    IhmSetMessageSink(&sink);
    IhmSetBatchMode(true);

    struct Case
    {
        const char* name;
        unsigned type;
        int answer;
        bool failure;
    } const cases[] = {
        {"plain OK box", MB_OK, IDCANCEL, false},
        {"warning", MB_OK | MB_ICONEXCLAMATION, IDCANCEL, false},
        {"OK/Cancel", MB_OKCANCEL, IDCANCEL, true},
        {"Abort/Retry/Ignore", MB_ABORTRETRYIGNORE, IDCANCEL, true},
        {"Yes/No/Cancel", MB_YESNOCANCEL | MB_ICONQUESTION, IDCANCEL, true},
        {"Yes/No", MB_YESNO, IDNO, true},
        {"Retry/Cancel", MB_RETRYCANCEL, IDCANCEL, true},
        {"error", MB_OK | MB_ICONERROR, IDCANCEL, true},
    };
    std::string expectedLog = "earlier run\n";
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        IhmSetBatchMode(false);
        IhmSetBatchMode(true);
        EXPECT_EQ(IhmMessageBoxText(c.name, c.type), c.answer);
        EXPECT_EQ(IhmBatchFailureLogged(), c.failure);
        expectedLog += std::string(c.name) + "\n";
    }
    EXPECT_EQ(Log(), expectedLog);
    EXPECT_TRUE(sink.GetMessages().empty());
}

TEST_F(IhmMessagesTest, BatchFailureStaysUntilTheBatchEnds)
{
    IhmSetBatchMode(true);
    IhmMessageBoxFormat(37001, "J9DC42_Compilateur.so", MB_OK | MB_ICONERROR);
    IhmSetBatchMode(true); // the next /C file
    IhmMessageBoxText("/home/j9/second.pj9", MB_OK);
    EXPECT_TRUE(IhmBatchFailureLogged());
    EXPECT_EQ(Log(), "Erreur lors du chargement de la DLL J9DC42_Compilateur.so\n"
                     "/home/j9/second.pj9\n");
}

TEST_F(IhmMessagesTest, UnwritableBatchLogLosesTheMessageButCountsAsFailure)
{
    std::filesystem::create_directory(m_folders.DataFolder() + "Erreur.txt");
    IhmSetBatchMode(true);
    EXPECT_EQ(IhmMessageBoxText("perdu", MB_OK), IDCANCEL);
    EXPECT_TRUE(IhmBatchFailureLogged());
}

TEST_F(IhmMessagesTest, OutsideBatchModeBoxesReachTheSink)
{
    CRecordingMessageSink sink;
    IhmSetMessageSink(&sink);
    sink.PushAnswer(IDNO);
    EXPECT_EQ(IhmMessageBoxId(38126, MB_YESNO), IDNO);
    EXPECT_EQ(IhmMessageBoxFormat(37095, "Infos.env", MB_OK | MB_ICONERROR), IDOK);
    IhmShowSplash(38126, 0);
    IhmShowSplash(38126, 300);

    ASSERT_EQ(sink.GetMessages().size(), 2u);
    EXPECT_EQ(sink.GetMessages()[0].text, "Relancez l'application.");
    EXPECT_EQ(sink.GetMessages()[0].type, MB_YESNO);
    EXPECT_EQ(sink.GetMessages()[1].text, "Erreur lors de l'acc\xE8s au fichier : Infos.env");
    ASSERT_EQ(sink.GetSplashes().size(), 2u);
    EXPECT_EQ(sink.GetSplashes()[0].durationMs, 1500u);
    EXPECT_EQ(sink.GetSplashes()[1].durationMs, 300u);
    EXPECT_FALSE(std::filesystem::exists(m_folders.DataFolder() + "Erreur.txt"));
}

TEST_F(IhmMessagesTest, FormatTextWithWrongConversionsFallsBackOnTheNextText)
{
    m_folders.WriteProgramFile("Lang_0.ini", "[CHAINES]\n"
                                             "37095=Fichier %d introuvable %s\n"
                                             "37001=Chargement impossible : %s\n");
    g_Ressources.SetLanguage(0);
    // The language file's text fits: it is used.
    EXPECT_EQ(IhmFormat(37001, {"J9DC46_Chargeur.so"}),
              "Chargement impossible : J9DC46_Chargeur.so");
    // It does not fit: the table's text is used instead.
    EXPECT_EQ(IhmFormat(37095, {"Infos.env"}), "Erreur lors de l'acc\xE8s au fichier : Infos.env");
    // No text fits: the first is shown as it stands, with the argument below it.
    EXPECT_EQ(IhmFormat(37095, {12}), "Fichier %d introuvable %s\n12");
}
