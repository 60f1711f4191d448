#pragma once

// One picture of the project's image store: the file the user chose, the picture's own copy of
// its bytes (taken when the picture is added or read from the project, so that the project stays
// complete when the file is moved or deleted), the decoded picture and the graphics and blocks
// that show it.

#include "base/BaseTypes.h"
#include "fct/core/IFctPicture.h"

#include <QImage>

#include <string>
#include <vector>

class CBaseBuffer;
class CBaseObjet;

class CGfxBitmapInfo : public IFctPicture
{
public:
    /// Text 37095: "Erreur lors de l'accès au fichier : %s".
    static constexpr unsigned kTextFileError = 37095;

    /// Empty, with the next picture id of the run.
    CGfxBitmapInfo();
    /// Empty, with that picture id (a picture read with its block); later ids come after it.
    explicit CGfxBitmapInfo(u32 id);

    /// Takes the file's bytes and decodes them; false (message 37095 with the path) when the
    /// file cannot be read; the entry then has no picture.
    bool LoadFromFile(const std::string& path);
    /// Decodes the bytes held; a null picture when they hold none.
    void LoadPicture();
    void ReleasePicture() { m_picture = QImage(); }
    /// The picture's size in pixels; {0, 0} without picture.
    POINT GetPixelSize() const;
    const QImage& GetPicture() const { return m_picture; }
    const std::vector<u8>& GetBytes() const { return m_bytes; }
    const std::string& GetSourcePath() const { return m_sourcePath; }
    void SetSourcePath(const std::string& path) { m_sourcePath = path; }
    /// The same picture: the same source path and the same bytes.
    bool IsSame(const CGfxBitmapInfo& other) const;

    void AddUser(CBaseObjet* user);
    void RemoveUser(CBaseObjet* user);
    u32 GetUserCount() const { return static_cast<u32>(m_users.size()); }

    /// The "cbmp" record: the source path with its NUL, u32 picture id (read only from version
    /// 10 on), u32 length and the bytes. A length past the bytes left is the stream's error.
    bool Serialize(CBaseBuffer& stream);
    /// The picture's bits as a block's payload carries them: u32 length, then the bytes.
    void ReadBits(CBaseBuffer& stream);

    // IFctPicture
    u32 GetPictureId() const override { return m_id; }
    const std::string& GetPictureName() const override { return m_sourcePath; }
    /// u32 length, then the bytes.
    void WriteBits(CBaseBuffer& stream) const override;
    void AddUser(CFctBase* block) override;
    void RemoveUser(CFctBase* block) override;

private:
    std::string m_sourcePath;
    u32 m_id;
    std::vector<u8> m_bytes;
    QImage m_picture;
    std::vector<const void*> m_users;
};
