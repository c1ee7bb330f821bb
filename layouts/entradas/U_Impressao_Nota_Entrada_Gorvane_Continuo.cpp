#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Continuo.h"

#include "layouts/entradas/FormularioContinuoEntrada.h"

namespace vorta {

namespace {

TFolhaContinuaEntrada FolhaContinuo() {
  TFolhaContinuaEntrada f;
  f.Colunas = 160;
  f.DespachaPlantas = true;
  f.Xx = {3, 122, {}};
  f.Numero = {4, 147, {expandido}};
  f.NumeroRodape = {84, 147, {expandido}};
  f.Operacao = {10, 2, {}};
  f.CodigoOperacao = {10, 55, {}};
  f.Nome = {13, 2, {}};
  f.Documento = {13, 104, {}};
  f.Emissao = {13, 150, {}};
  f.Entrada = {15, 150, {}};
  f.Endereco = {15, 2, {}};
  f.Cep = {15, 119, {}};
  f.Cidade = {17, 2, {}};
  f.Fone = {17, 64, {}};
  f.Uf = {17, 93, {}};
  f.Inscricao = {17, 103, {}};
  f.Hora = {17, 150, {}};
  f.LinhaInicial = 27;
  f.ItensPorFolha = 25;
  f.ColCodigo = 2;
  f.ColDescricao = 14;
  f.ColUnidade = 89;
  f.ColQuantidade = 100;
  f.ColUnitario = 120;
  f.ColTotal = 140;
  f.ColAliquota = 153;
  f.ColObservacoes = 11;
  f.LinhaTotais1 = 57;
  f.LinhaTotais2 = 59;
  f.ColTotais1[0] = 17;
  f.ColTotais1[1] = 50;
  f.ColTotais1[2] = 85;
  f.ColTotais1[3] = 115;
  f.ColTotais1[4] = 145;
  f.ColTotais2[0] = 17;
  f.ColTotais2[1] = 50;
  f.ColTotais2[2] = 85;
  f.ColTotais2[3] = 115;
  f.ColTotais2[4] = 145;
  f.LinhasTransporte[0] = 63;
  f.ColTransporte[0][0] = 3;
  f.ColTransporte[0][1] = 99;
  f.ColTransporte[0][2] = 107;
  f.ColTransporte[0][3] = 133;
  f.LinhasTransporte[1] = 65;
  f.ColTransporte[1][0] = 2;
  f.ColTransporte[1][1] = 96;
  f.ColTransporte[1][2] = 126;
  f.ColTransporte[1][3] = 133;
  f.LinhasTransporte[2] = 67;
  f.ColTransporte[2][0] = 11;
  f.ColTransporte[2][1] = 23;
  f.ColTransporte[2][2] = 125;
  f.ColTransporte[2][3] = 149;
  f.Anulados = {
      {57, 17, "********"},  {57, 50, "********"},  {57, 85, "********"}, {57, 115, "********"},
      {57, 145, "********"}, {59, 17, "********"},  {59, 50, "********"}, {59, 85, "********"},
      {59, 115, "********"}, {59, 145, "********"}, {63, 2, "********"},  {63, 99, "*"},
      {63, 107, "********"}, {63, 133, "********"}, {65, 2, "********"},  {65, 96, "********"},
      {65, 126, "**"},       {65, 133, "********"}, {67, 5, "********"},  {67, 23, "********"},
      {67, 126, "********"}, {67, 151, "********"}};
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Gorvane_Continuo(TComponent* Owner, TRDprint* RD, double Nota) {
  static const TFolhaContinuaEntrada folha = FolhaContinuo();
  ImprimeNotaEntradaContinua(Owner, *RD, Nota, folha);
}

}  // namespace vorta
