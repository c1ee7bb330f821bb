#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Plimvar.h"

#include "layouts/entradas/FormularioContinuoEntrada.h"

namespace vorta {

namespace {

TFolhaContinuaEntrada FolhaPlimvar() {
  TFolhaContinuaEntrada f;
  f.Colunas = 165;
  f.DespachaPlantas = true;
  f.Xx = {3, 122, {}};
  f.Numero = {1, 147, {expandido}};
  f.NumeroRodape = {81, 147, {expandido}};
  f.Operacao = {9, 2, {comp20}};
  f.CodigoOperacao = {9, 48, {}};
  f.Nome = {13, 3, {}};
  f.Documento = {13, 104, {}};
  f.Emissao = {13, 150, {}};
  f.Entrada = {16, 150, {}};
  f.Endereco = {16, 3, {}};
  f.Cep = {16, 119, {}};
  f.Cidade = {19, 3, {}};
  f.Fone = {19, 66, {}};
  f.Uf = {19, 95, {}};
  f.Inscricao = {19, 103, {}};
  f.Hora = {19, 150, {}};
  f.LinhaInicial = 27;
  f.ItensPorFolha = 24;
  f.ColCodigo = 1;
  f.ColDescricao = 10;
  f.ColUnidade = 75;
  f.ColQuantidade = 79;
  f.ColUnitario = 88;
  f.ColTotal = 110;
  f.ColAliquota = 132;
  f.ColObservacoes = 10;
  f.LinhaTotais1 = 53;
  f.LinhaTotais2 = 56;
  f.ColTotais1[0] = 18;
  f.ColTotais1[1] = 45;
  f.ColTotais1[2] = 80;
  f.ColTotais1[3] = 110;
  f.ColTotais1[4] = 145;
  f.ColTotais2[0] = 19;
  f.ColTotais2[1] = 45;
  f.ColTotais2[2] = 80;
  f.ColTotais2[3] = 110;
  f.ColTotais2[4] = 145;
  f.LinhasTransporte[0] = 60;
  f.ColTransporte[0][0] = 3;
  f.ColTransporte[0][1] = 92;
  f.ColTransporte[0][2] = 98;
  f.ColTransporte[0][3] = 135;
  f.LinhasTransporte[1] = 62;
  f.ColTransporte[1][0] = 3;
  f.ColTransporte[1][1] = 80;
  f.ColTransporte[1][2] = 119;
  f.ColTransporte[1][3] = 133;
  f.LinhasTransporte[2] = 65;
  f.ColTransporte[2][0] = 11;
  f.ColTransporte[2][1] = 23;
  f.ColTransporte[2][2] = 117;
  f.ColTransporte[2][3] = 145;
  f.Anulados = {
      {53, 18, "********"},  {53, 45, "********"},  {53, 80, "********"}, {53, 110, "********"},
      {53, 145, "********"}, {56, 19, "********"},  {56, 45, "********"}, {56, 80, "********"},
      {56, 110, "********"}, {56, 145, "********"}, {60, 2, "********"},  {60, 92, "*"},
      {60, 98, "********"},  {60, 133, "********"}, {62, 3, "********"},  {62, 80, "********"},
      {62, 119, "**"},       {62, 133, "********"}, {65, 5, "********"},  {65, 23, "********"},
      {65, 117, "********"}, {65, 145, "********"}};
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Gorvane_Plimvar(TComponent* Owner, TRDprint* RD, double Nota) {
  static const TFolhaContinuaEntrada folha = FolhaPlimvar();
  ImprimeNotaEntradaContinua(Owner, *RD, Nota, folha);
}

}  // namespace vorta
