#include "layouts/entradas/U_ImpressaoNotaEntradaKantremoIlvaro.h"

#include "layouts/entradas/FormularioContinuoEntrada.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

// The foot of the last form: the client and the note's total.
void ClienteEValorTotal(TRDprint& RD, TQuery& Cabecalho) {
  RD.Imp(83, 35,
         Copy("Cliente: " + Cabecalho.FieldByName("RAZAO_SOCIAL_FORNECEDOR")->AsString(), 1, 60));
  RD.Imp(83, 100,
         "Valor Total: " + MoedaNotaEntrada(Cabecalho.FieldByName("VALOR_TOTAL")->AsFloat()));
}

TFolhaContinuaEntrada FolhaIlvaro() {
  TFolhaContinuaEntrada f;
  f.Colunas = 165;
  f.Xx = {3, 126, {}};
  f.Numero = {2, 147, {negrito, comp12}};
  f.NumeroRodape = {83, 147, {comp12}};
  f.Operacao = {9, 1, {comp17}};
  f.CodigoOperacao = {9, 61, {}};
  f.Nome = {12, 1, {}};
  f.Documento = {12, 108, {}};
  f.Emissao = {12, 142, {}};
  f.Entrada = {14, 142, {}};
  f.Endereco = {14, 1, {}};
  f.Cep = {14, 120, {}};
  f.Bairro = {14, 84, {}};
  f.Cidade = {16, 1, {}};
  f.Fone = {16, 72, {}};
  f.Uf = {16, 101, {}};
  f.Inscricao = {16, 107, {}};
  f.Hora = {16, 142, {}};
  f.LinhaInicial = 23;
  f.ItensPorFolha = 32;
  f.ColCodigo = 2;
  f.ColDescricao = 11;
  f.ColUnidade = 79;
  f.ColQuantidade = 86;
  f.ColUnitario = 105;
  f.ColTotal = 137;
  f.ColAliquota = 149;
  f.ColObservacoes = 11;
  f.LinhaTotais1 = 59;
  f.LinhaTotais2 = 61;
  f.ColTotais1[0] = 17;
  f.ColTotais1[1] = 45;
  f.ColTotais1[2] = 83;
  f.ColTotais1[3] = 115;
  f.ColTotais1[4] = 145;
  f.ColTotais2[0] = 17;
  f.ColTotais2[1] = 45;
  f.ColTotais2[2] = 83;
  f.ColTotais2[3] = 115;
  f.ColTotais2[4] = 145;
  f.LinhasTransporte[0] = 64;
  f.ColTransporte[0][0] = 3;
  f.ColTransporte[0][1] = 101;
  f.ColTransporte[0][2] = 107;
  f.ColTransporte[0][3] = 135;
  f.LinhasTransporte[1] = 66;
  f.ColTransporte[1][0] = 3;
  f.ColTransporte[1][1] = 76;
  f.ColTransporte[1][2] = 129;
  f.ColTransporte[1][3] = 135;
  f.LinhasTransporte[2] = 68;
  f.ColTransporte[2][0] = 11;
  f.ColTransporte[2][1] = 27;
  f.ColTransporte[2][2] = 123;
  f.ColTransporte[2][3] = 149;
  f.Anulados = {
      {59, 17, "********"},  {59, 50, "********"},  {59, 82, "********"}, {59, 115, "********"},
      {59, 150, "********"}, {61, 17, "********"},  {61, 50, "********"}, {61, 115, "********"},
      {61, 150, "********"}, {64, 3, "********"},   {64, 101, "*"},       {64, 107, "********"},
      {64, 135, "********"}, {66, 3, "********"},   {66, 76, "********"}, {66, 129, "**"},
      {66, 135, "********"}, {68, 5, "********"},   {68, 27, "********"}, {68, 55, "*****"},
      {68, 76, "*****"},     {68, 125, "********"}, {68, 150, "********"}};
  f.Adicional = ClienteEValorTotal;
  return f;
}

}  // namespace

void ImpressaoNotaEntradaKantremoIlvaro(TComponent* Owner, TRDprint* RD, double Nota) {
  static const TFolhaContinuaEntrada folha = FolhaIlvaro();
  ImprimeNotaEntradaContinua(Owner, *RD, Nota, folha);
}

}  // namespace vorta
