// Elevation search of a reader object, on the caller's arrays or its own.

#include "quarnel32/TDXF.h"

namespace {

// The caller's arrays kept by Le_Entidades, with the counts of the last parse.
class FonteExterna : public FonteContornos {
public:
    // Each count is zero when its array pointer is null. Polylines need both the polyline and the
    // vertex arrays, so a missing vertex array also hides every polyline.
    FonteExterna(const TipoPolilinhaDXF* p, const TipoVerticeDXF* v, const TipoLinhaDXF* l, const TipoContagemDXF& c)
        : p_(p), v_(v), l_(l),
          np_(p && v ? c.NumPolilinhas : 0), nv_(v ? c.NumVertices : 0), nl_(l ? c.NumLinhas : 0) {}
    int64_t NumPolilinhas() const override { return np_; }
    int64_t NumVertices() const override { return nv_; }
    int64_t NumLinhas() const override { return nl_; }
    TipoPolilinhaDXF Polilinha(int64_t i) const override { return p_[i]; }
    TipoVerticeDXF Vertice(int64_t i) const override { return v_[i]; }
    TipoLinhaDXF Linha(int64_t i) const override { return l_[i]; }
    // The source's identity is the vertex array's address, or the line array's address when there
    // are no vertices.
    const void* Identidade() const override { return v_ ? static_cast<const void*>(v_) : l_; }

private:
    const TipoPolilinhaDXF* p_;
    const TipoVerticeDXF* v_;
    const TipoLinhaDXF* l_;
    int64_t np_, nv_, nl_;
};

// Reads the object's own containers through references. The source is built and used within one
// ChecaCota call, so the containers must not change during that call.
template <typename P, typename V, typename L>
class FontePropria : public FonteContornos {
public:
    FontePropria(const P& p, const V& v, const L& l, const void* id) : p_(p), v_(v), l_(l), id_(id) {}
    int64_t NumPolilinhas() const override { return static_cast<int64_t>(p_.Tamanho()); }
    int64_t NumVertices() const override { return static_cast<int64_t>(v_.Tamanho()); }
    int64_t NumLinhas() const override { return static_cast<int64_t>(l_.Tamanho()); }
    TipoPolilinhaDXF Polilinha(int64_t i) const override { return p_[static_cast<size_t>(i)]; }
    TipoVerticeDXF Vertice(int64_t i) const override { return v_[static_cast<size_t>(i)]; }
    TipoLinhaDXF Linha(int64_t i) const override { return l_[static_cast<size_t>(i)]; }
    const void* Identidade() const override { return id_; }

private:
    const P& p_;
    const V& v_;
    const L& l_;
    const void* id_;
};

} // namespace

// Sets cota to 0 first, so a false return always leaves 0. Each source has its own index
// (indiceExterno_ or indiceProprio_), so searches on the caller's arrays and on the object's own
// arrays keep separate grids and work lists.
bool TDXF::ChecaCota(int32_t x, int32_t y, float raioMetros, int32_t direcoes, bool externas, float& cota)
{
    cota = 0;
    if (externas) {
        const FonteExterna fonte(polilinhasExt_, verticesExt_, linhasExt_, contagem_);
        return ChecaCotaContornos(fonte, indiceExterno_, x, y, raioMetros, direcoes, cota);
    }
    // After Limpa the object's own arrays are empty and nothing is found.
    const FontePropria fonte(polilinhas_, vertices_, linhas_, this);
    return ChecaCotaContornos(fonte, indiceProprio_, x, y, raioMetros, direcoes, cota);
}
