#include "layouts/entradas/U_Impressao_Nota_Entrada_Pirulan.h"

#include "layouts/entradas/FormularioPreviaEntrada.h"

namespace vorta {

namespace {

TFolhaPreviaEntrada FolhaPirulan() {
  TFolhaPreviaEntrada f;
  f.Linhas = 96;
  f.Colunas = 175;
  f.Espacamento = Oito;
  f.Fonte = S20cpp;
  f.Xx = {4, 125, {}};
  f.Numero = {4, 155, {}};
  f.NumeroRodape = {90, 151, {}};
  f.Operacao = {11, 2, {}};
  f.CodigoOperacao = {11, 62, {}};
  f.Nome = {15, 2, {}};
  f.Documento = {15, 110, {}};
  f.Emissao = {15, 151, {}};
  f.Endereco = {17, 2, {}};
  f.Bairro = {17, 90, {}};
  f.Cep = {17, 130, {}};
  f.Entrada = {17, 151, {}};
  f.Cidade = {20, 2, {}};
  f.Fone = {20, 75, {}};
  f.Uf = {20, 103, {}};
  f.Inscricao = {20, 115, {}};
  f.PrimeiraLinhaItem = 32;
  f.LimiteItens = 20;
  f.ColObservacoes = 2;
  // The form gives the unit the quantity box's first column; it goes just
  // before it, where the tax situation ends, so that the quantity does not
  // print over it.
  f.ColItens[0] = 1;
  f.ColItens[1] = 11;
  f.ColItens[2] = 87;
  f.ColItens[3] = 93;
  f.ColItens[4] = 97;
  f.ColItens[5] = 100;
  f.ColItens[6] = 122;
  f.ColItens[7] = 145;
  f.ColItens[8] = 160;
  f.LinhaTotais1 = 60;
  f.LinhaTotais2 = 63;
  f.ColTotais1[0] = 3;
  f.ColTotais1[1] = 40;
  f.ColTotais1[2] = 145;
  f.ColTotais2[0] = 3;
  f.ColTotais2[1] = 0;
  f.ColTotais2[2] = 110;
  f.ColTotais2[3] = 145;
  f.LinhasTransporte[0] = 67;
  f.LinhasTransporte[1] = 69;
  f.LinhasTransporte[2] = 72;
  f.ColTransporte1[0] = 2;
  f.ColTransporte1[1] = 89;
  f.ColTransporte1[2] = 135;
  f.ColTransporte2[0] = 2;
  f.ColTransporte2[1] = 75;
  f.ColTransporte2[2] = 124;
  f.ColTransporte2[3] = 135;
  f.ColTransporte3[0] = 6;
  f.ColTransporte3[1] = 30;
  f.ColTransporte3[2] = 128;
  f.ColTransporte3[3] = 150;
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Pirulan(TComponent* Owner, TRDprint* RD, double Nota) {
  static const TFolhaPreviaEntrada folha = FolhaPirulan();
  ImprimeNotaEntradaPrevia(Owner, *RD, Nota, folha);
}

}  // namespace vorta
