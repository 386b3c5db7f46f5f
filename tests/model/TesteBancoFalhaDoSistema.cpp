// The series database inside a network file is told damaged only when its
// bytes are: a staging copy the system cannot open or read is said to be
// that, with the system's own words, never "danificado".

#include "app/ComandosDocumento.h"
#include "tests/model/ArquivosNaPasta.h"
#include "tests/model/FixturesRede.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <string_view>

namespace {

// Nenhuma passes every call through. Abrir refuses to open the target file. Ler opens it, but
// every read fails.
enum class Falha { Nenhuma, Abrir, Ler };

// SQLite's default file layer, but the staging copy of a database read from
// a network file (its name ends in ".lido") cannot be opened, or opens and
// cannot be read, as `falha` says.
class SistemaFalho {
public:
    // The VFS copies the default layer, keeping all of its other methods. It grows szOsFile so
    // that each file SQLite allocates holds an Arquivo followed by the original layer's own file
    // object. The second argument of sqlite3_vfs_register makes this layer the default.
    explicit SistemaFalho(Falha falha)
    {
        falha_ = falha;
        original_ = sqlite3_vfs_find(nullptr);
        vfs_ = *original_;
        vfs_.zName = "drox-sistema-falho";
        vfs_.szOsFile = static_cast<int>(sizeof(Arquivo)) + original_->szOsFile;
        vfs_.xOpen = &Abre;
        sqlite3_vfs_register(&vfs_, 1);
    }
    // The destructor unregisters this layer and registers the saved layer again as the default.
    // Copying is deleted because SQLite keeps a pointer to vfs_.
    ~SistemaFalho()
    {
        sqlite3_vfs_unregister(&vfs_);
        sqlite3_vfs_register(original_, 1);
    }
    SistemaFalho(const SistemaFalho&) = delete;
    SistemaFalho& operator=(const SistemaFalho&) = delete;

private:
    // Our file, the layer's own right after it.
    struct alignas(8) Arquivo {
        sqlite3_file base;
        // The original layer's file object starts right after this struct, in the szOsFile bytes
        // SQLite allocated. alignas(8) keeps that following storage aligned.
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };
    static sqlite3_file* Real(sqlite3_file* f) { return reinterpret_cast<Arquivo*>(f)->Real(); }

    // Abre is a plain function with no object, so it reads the static falha_ and original_. Only
    // one SistemaFalho should exist at a time.
    static int Abre(sqlite3_vfs*, const char* nome, sqlite3_file* f, int modos, int* saida)
    {
        const std::string_view n = nome ? nome : "";
        // Only main database files named with ".lido" are targeted, so journals and other
        // databases open normally.
        const bool alvo = (modos & SQLITE_OPEN_MAIN_DB) && n.ends_with(".lido");
        if (!alvo || falha_ == Falha::Nenhuma) return original_->xOpen(original_, nome, f, modos, saida);
        // pMethods stays null until the real open succeeds, so SQLite does not call xClose on a
        // file that never opened.
        f->pMethods = nullptr;
        if (falha_ == Falha::Abrir) return SQLITE_CANTOPEN;
        // The target is opened by the original layer inside the slot after our struct. Afterwards
        // every method forwards to that slot, except reads.
        const int r = original_->xOpen(original_, nome, Real(f), modos, saida);
        if (r == SQLITE_OK) f->pMethods = &Metodos;
        return r;
    }
    static int Fecha(sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); }
    // Each read reports an I/O error, so the staging copy opens but can never be checked.
    static int Le(sqlite3_file*, void*, int, sqlite3_int64) { return SQLITE_IOERR_READ; }
    static int Grava(sqlite3_file* f, const void* b, int n, sqlite3_int64 o) { return Real(f)->pMethods->xWrite(Real(f), b, n, o); }
    static int Trunca(sqlite3_file* f, sqlite3_int64 n) { return Real(f)->pMethods->xTruncate(Real(f), n); }
    static int Sincroniza(sqlite3_file* f, int m) { return Real(f)->pMethods->xSync(Real(f), m); }
    static int Tamanho(sqlite3_file* f, sqlite3_int64* n) { return Real(f)->pMethods->xFileSize(Real(f), n); }
    static int Trava(sqlite3_file* f, int t) { return Real(f)->pMethods->xLock(Real(f), t); }
    static int Destrava(sqlite3_file* f, int t) { return Real(f)->pMethods->xUnlock(Real(f), t); }
    static int Reservado(sqlite3_file* f, int* r) { return Real(f)->pMethods->xCheckReservedLock(Real(f), r); }
    static int Controle(sqlite3_file* f, int op, void* a) { return Real(f)->pMethods->xFileControl(Real(f), op, a); }
    static int Setor(sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); }
    static int Caracteristicas(sqlite3_file* f) { return Real(f)->pMethods->xDeviceCharacteristics(Real(f)); }
    // With version 1, the later method slots are null.
    static inline const sqlite3_io_methods Metodos = {
        1, &Fecha, &Le, &Grava, &Trunca, &Sincroniza, &Tamanho, &Trava, &Destrava, &Reservado, &Controle, &Setor,
        &Caracteristicas, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

    static inline Falha falha_ = Falha::Nenhuma;
    static inline sqlite3_vfs* original_ = nullptr;
    sqlite3_vfs vfs_{};
};

class BancoFalhaDoSistema : public ArquivosNaPastaTeste {
protected:
    BancoFalhaDoSistema() : ArquivosNaPastaTeste(3) {}
};

} // namespace

TEST_F(BancoFalhaDoSistema, SoOConteudoEstragadoEChamadoDeDanificado)
{
    const FixtureRede f = MontaFixtureRede("5.02", banco);
    std::string estragado = f.bytes;
    // Bytes 100 to 1999 past this offset are overwritten inside the stored database. The file
    // stays a readable network file, but its database content is broken.
    const std::size_t inicioBanco = f.limites.back() + 259;
    for (std::size_t i = 100; i < 2000; ++i) estragado[inicioBanco + i] = '\x5a';
    GravaArquivoInteiro(pasta.Arquivo("antes.PRJ"), f.bytes);
    GravaArquivoInteiro(pasta.Arquivo("sao.PRJ"), f.bytes);
    GravaArquivoInteiro(pasta.Arquivo("estragado.PRJ"), estragado);
    struct Caso {
        const char* nome;
        Falha falha;
        const char* arquivo;
        std::string inicio;  // of the description after "Erro durante leitura:5 / "
    };
    const Caso casos[] = {
        {"não abre", Falha::Abrir, "sao.PRJ", "Não foi possível verificar o banco de dados de séries: "},
        {"não lê", Falha::Ler, "sao.PRJ", "Não foi possível verificar o banco de dados de séries: "},
        {"estragado", Falha::Nenhuma, "estragado.PRJ", "O banco de dados de séries está danificado: "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(LeDocumento(pasta.Arquivo("antes.PRJ")));
        dialogos.roteiro.Limpa();
        bool leu = true;
        {
            SistemaFalho sistema(c.falha);
            leu = LeDocumento(pasta.Arquivo(c.arquivo));
        }
        EXPECT_FALSE(leu);
        ASSERT_EQ(dialogos.roteiro.Textos().size(), 1u);
        const std::string texto = dialogos.roteiro.Textos()[0];
        // rfind with position 0 checks that the message starts with the expected text. Only the
        // damaged file may be called danificado.
        EXPECT_EQ(texto.rfind("Erro durante leitura:5 / " + c.inicio, 0), 0u) << texto;
        EXPECT_EQ(ArquivoRede, pasta.Arquivo("antes.PRJ"));
    }
}
