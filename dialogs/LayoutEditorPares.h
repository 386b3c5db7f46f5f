#pragma once
// Where the point-table editor's controls go for a window size, in twips
// (the window layer divides by 15 for pixels). Pure arithmetic.

struct RetanguloTwips {
    int Esquerda = 0;
    int Topo = 0;
    int Largura = 0;
    int Altura = 0;
    bool operator==(const RetanguloTwips&) const = default;
};

inline constexpr int LarguraMinimaEditor = 6660;  // twips
inline constexpr int AlturaMinimaEditor = 4880;   // twips
inline constexpr int AlturaLinhaEditor = 240;     // twips of one sheet row

struct LayoutEditorPares {
    int LarguraJanela = 0;  // the window's inner size, never below the minimum
    int AlturaJanela = 0;
    RetanguloTwips Fundo;   // in the window; everything below is inside the frame
    RetanguloTwips ListNome;
    RetanguloTwips Butapaga;
    RetanguloTwips Ok;
    RetanguloTwips Cancela;
    RetanguloTwips Linhasep;
    RetanguloTwips Frame1;
    RetanguloTwips ButIO[2];  // inside Frame1
    RetanguloTwips Labtit;
    RetanguloTwips Grafdados;
    RetanguloTwips Tabdados;  // its height is a whole number of rows
};

// The layout for a window whose inner size is `largura` × `altura` twips.
LayoutEditorPares AjustaTamanhoEditor(int largura, int altura);
