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

struct LayoutTresLinhas {
  int primeiraLinha, itens;
  ColunasItem colunas;
  int colunaObservacao, larguraObservacao;
  int asteriscos, colunaAsteriscos;
  // Where "CONTINUA..." goes when the products fill a page, when the page
  // closes after them, and before the first and the later observation lines.
  int continuaItens, continuaFechamento, continuaObservacao1, continuaObservacao2;
  std::function<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao&)> bloco;
};

struct LayoutObservacaoCorrida {
  int primeiraLinha, itens;
  ColunasItem colunas;
  int colunaObservacao, larguraObservacao;
  int colunaContinua;
  bool guia;             // a permit closes a full page before the observation
  bool continuaNoBloco;  // "CONTINUA..." on the block's line where the observation breaks
  std::function<void(TF_Rel_Nota_Avulsa_Certificado_Inspecao&)> bloco;
};

void ImprimeFormularioTresLinhas(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                                 const LayoutTresLinhas& Layout);
void ImprimeFormularioObservacaoCorrida(TF_Rel_Nota_Avulsa_Certificado_Inspecao& Form,
                                        const LayoutObservacaoCorrida& Layout);

}  // namespace vorta
