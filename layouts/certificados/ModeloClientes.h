#pragma once
// The certificates and permits of further customers' forms, in two
// families: the products with a line of asterisks and up to three lines of
// observations below them (Velmora, Fenwald, FenwaldUrbenta, Teskaro), and
// the products followed by the observation as one running block padded
// with asterisks to the foot of the item area (Wistral, Driscan). Both
// write the first row's parties and the page's totals into the form, where
// the shared lower blocks read them.
#include <functional>

#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

namespace vorta {

// The columns of a form's product lines.
struct ColunasItem {
  int descricao, peso, quantidade, natureza;
};

// A lower block: the form, and the page's sums of weight and quantity.
// Characters an inch of the page's grid: a text in another pitch takes
// more or fewer of its columns than it has characters.
int PassoPagina(const TRDprint& rd);

using TBlocoCliente = std::function<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao&, double, double)>;

struct Lugar {
  int linha = 0, coluna = 0;  // 0: not on this form
};

// The places of a lower block that prints the note, the page's totals, the
// parties, the origin and transport of the goods and the date of issue.
struct BlocoCliente {
  Lugar notas, serie, peso, quantidade, graus, pontoEmbarque, marca, inspecao, transporte, hora,
      lacre, remetente, consignatario, embarcador, destino, vias, cidade, dia, mes, ano;
  int larguraQuantidade = 10;
  const char* formatoQuantidade = ",0.00";
  bool totaisDaPagina = false;  // the page's own sums, else the form's (the last product's page)
  // Without a brand: "SIF " and the plant's number, a mark the installation
  // keeps (under this layout name), or nothing.
  enum { SifDaPlanta, MarcaGuardada, SoMarca } semMarca = SoMarca;
  const char* layout = "";
  int larguraCidade = 30;
  bool virgulaNaLargura = true;  // the city's comma inside the width, else after it
  bool cidadeNormal = true;      // the city in the date's pitch, else in the block's
};

void ImprimeBlocoCliente(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form, const BlocoCliente& Bloco,
                         double Peso, double Quantidade);

struct LayoutTresLinhas {
  int primeiraLinha, itens;
  ColunasItem colunas;
  int colunaObservacao, larguraObservacao;
  int asteriscos, colunaAsteriscos;
  // Where "CONTINUA..." goes when the products fill a page, when the page
  // closes after them, and before the first and the later observation lines.
  int continuaItens, continuaFechamento, continuaObservacao1, continuaObservacao2;
  TBlocoCliente bloco;
};

struct LayoutObservacaoCorrida {
  int primeiraLinha, itens;
  ColunasItem colunas;
  int colunaObservacao, larguraObservacao;
  int colunaContinua;
  bool guia;  // a permit closes a full page before the observation
  // Where the observation breaks a page, "CONTINUA..." on this line of the
  // block (0: no mark).
  int linhaContinuaObservacao;
  TBlocoCliente bloco;
  size_t maximoConsignatario = 0;  // the first row's consignee cut to this, when set
};

void ImprimeFormularioTresLinhas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                                 const LayoutTresLinhas& Layout);
void ImprimeFormularioObservacaoCorrida(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                                        const LayoutObservacaoCorrida& Layout);

}  // namespace vorta
