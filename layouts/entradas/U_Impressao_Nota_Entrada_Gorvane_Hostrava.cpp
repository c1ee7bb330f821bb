#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Hostrava.h"

#include "layouts/entradas/FormularioContinuoEntrada.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The note number once more, beside the transport block.
void NumeroAoPe(TRDprint& RD, TQuery& Cabecalho) {
  RD.Imp(69, 108, FormatFloat("000000", Cabecalho.FieldByName("NOTA_ENTRADA")->AsFloat()));
}

TFolhaContinuaEntrada FolhaHostrava() {
  TFolhaContinuaEntrada f;
  f.Colunas = 165;
  f.Gerenciador = false;
  f.DespachaPlantas = true;
  f.Xx = {2, 122, {}};
  f.Numero = {3, 147, {expandido}};
  f.NumeroRodape = {83, 147, {expandido}};
  f.Operacao = {9, 3, {}};
  f.CodigoOperacao = {9, 55, {}};
  f.Nome = {12, 3, {}};
  f.Documento = {12, 108, {}};
  f.Emissao = {12, 150, {}};
  f.Entrada = {14, 150, {}};
  f.Endereco = {14, 3, {}};
  f.Cep = {14, 119, {}};
  f.Cidade = {16, 3, {}};
  f.Fone = {16, 64, {}};
  f.Uf = {16, 93, {}};
  f.Inscricao = {16, 103, {}};
  f.Hora = {16, 150, {}};
  f.LinhaInicial = 25;
  f.ItensPorFolha = 25;
  f.ColCodigo = 2;
  f.ColDescricao = 14;
  f.ColUnidade = 89;
  f.ColQuantidade = 61;
  f.ColUnitario = 120;
  f.ColTotal = 140;
  f.ColAliquota = 153;
  f.ColObservacoes = 11;
  f.LinhaTotais1 = 52;
  f.LinhaTotais2 = 54;
  f.ColTotais1[0] = 19;
  f.ColTotais1[1] = 50;
  f.ColTotais1[2] = 85;
  f.ColTotais1[3] = 115;
  f.ColTotais1[4] = 145;
  f.ColTotais2[0] = 19;
  f.ColTotais2[1] = 50;
  f.ColTotais2[2] = 85;
  f.ColTotais2[3] = 115;
  f.ColTotais2[4] = 145;
  f.LinhasTransporte[0] = 58;
  f.ColTransporte[0][0] = 3;
  f.ColTransporte[0][1] = 99;
  f.ColTransporte[0][2] = 107;
  f.ColTransporte[0][3] = 133;
  f.LinhasTransporte[1] = 60;
  f.ColTransporte[1][0] = 2;
  f.ColTransporte[1][1] = 100;
  f.ColTransporte[1][2] = 132;
  f.ColTransporte[1][3] = 138;
  f.LinhasTransporte[2] = 62;
  f.ColTransporte[2][0] = 11;
  f.ColTransporte[2][1] = 23;
  f.ColTransporte[2][2] = 125;
  f.ColTransporte[2][3] = 149;
  f.Anulados = {
      {52, 19, "********"},  {52, 50, "********"},  {52, 85, "********"}, {52, 115, "********"},
      {52, 145, "********"}, {54, 19, "********"},  {54, 50, "********"}, {54, 85, "********"},
      {54, 115, "********"}, {54, 145, "********"}, {58, 2, "********"},  {58, 99, "*"},
      {58, 107, "********"}, {58, 133, "********"}, {60, 2, "********"},  {60, 96, "********"},
      {60, 126, "**"},       {60, 133, "********"}, {62, 5, "********"},  {62, 23, "********"},
      {62, 125, "********"}, {62, 149, "********"}};
  f.Adicional = NumeroAoPe;
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Gorvane_Hostrava(TComponent* Owner, TRDprint* RD, double Nota) {
  static const TFolhaContinuaEntrada folha = FolhaHostrava();
  ImprimeNotaEntradaContinua(Owner, *RD, Nota, folha);
}

}  // namespace vorta
