#include "incoming/FechamentoCompraNotaEntrada.h"

#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Interaction.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

namespace {

// The eligible entries of the supplier's entity; a closing of the start's
// day made before its time is offered here and refused by the check.
constexpr const char* kSqlPesquisaFechamentoCompra = R"sql(
SELECT E.CODIGO_ENTIDADE "Código Entidade", E.FANTASIA "Nome Fantasia", CC.VALOR "Valor",
       CC.ID_CONTA_CORRENTE_ENTIDADE "Código Fechamento Comissão"
  FROM VORTA_MAT.FORNECEDOR F, VORTA_VEN.CONTA_CORRENTE_ENTIDADE CC, VORTA_VEN.ENTIDADE E,
       VORTA_FIN.ESPECIE_COMISSAO EC
 WHERE F.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND CC.ID_ENTIDADE = F.ID_ENTIDADE
   AND CC.TIPO = :TIPO
   AND E.ID_ENTIDADE = CC.ID_ENTIDADE
   AND EC.ID_ESPECIE_COMISSAO = CC.ID_ESPECIE_COMISSAO
   AND NVL(EC.GERAR_TITULO, 0) = 0
   AND CC.SEQUENCIAL_TITULO_PAGAR IS NULL
   AND CC.DATA_CRIACAO >= (SELECT TRUNC(C.INI_FECHAMENTO_COMISSAO_COMPRA) FROM VORTA.CONFIG_VORTA C)
   AND (CC.ID_HISTORICO_COMISSAO_ENTIDADE IS NOT NULL OR CC.ORIGEM = 'E')
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                    WHERE N.ID_CONTA_CORRENTE_ENTIDADE = CC.ID_CONTA_CORRENTE_ENTIDADE
                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)
)sql";

// The typed entry with every supplier of its entity (none: one row with an
// empty code).
constexpr const char* kSqlFechamentoCompraDigitado = R"sql(
SELECT CC.ID_CONTA_CORRENTE_ENTIDADE, F.CODIGO_FORNECEDOR
  FROM VORTA_VEN.CONTA_CORRENTE_ENTIDADE CC, VORTA_FIN.ESPECIE_COMISSAO EC, VORTA_MAT.FORNECEDOR F
 WHERE CC.ID_CONTA_CORRENTE_ENTIDADE = :ID_CONTA_CORRENTE_ENTIDADE
   AND CC.TIPO = :TIPO
   AND EC.ID_ESPECIE_COMISSAO = CC.ID_ESPECIE_COMISSAO
   AND NVL(EC.GERAR_TITULO, 0) = 0
   AND CC.SEQUENCIAL_TITULO_PAGAR IS NULL
   AND CC.DATA_CRIACAO >= (SELECT C.INI_FECHAMENTO_COMISSAO_COMPRA FROM VORTA.CONFIG_VORTA C)
   AND (CC.ID_HISTORICO_COMISSAO_ENTIDADE IS NOT NULL OR CC.ORIGEM = 'E')
   AND NOT EXISTS (SELECT 1 FROM VORTA_MAT.NOTA_ENTRADA N
                    WHERE N.ID_CONTA_CORRENTE_ENTIDADE = CC.ID_CONTA_CORRENTE_ENTIDADE
                      AND N.SEQUENCIAL_NOTA_ENTRADA <> :SEQUENCIAL_NOTA_ENTRADA)
   AND F.ID_ENTIDADE (+) = CC.ID_ENTIDADE
 ORDER BY F.CODIGO_FORNECEDOR
)sql";

const char* TipoFechamentoCompra(bool Comissao) { return Comissao ? "CG" : "FG"; }

}  // namespace

Variant PesquisaFechamentoCompra(TDataSet& Nota, bool Comissao) {
  return F_PesquisaGlobal5->Open(
      kSqlPesquisaFechamentoCompra, 4, "", pgWordSearch, 1, 1,
      {{"CODIGO_FORNECEDOR", Nota.FieldByName("CODIGO_FORNECEDOR")->Value()},
       {"TIPO", Variant(TipoFechamentoCompra(Comissao))},
       {"SEQUENCIAL_NOTA_ENTRADA", Nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
}

std::string ConfereFechamentoCompra(TDataSet& Nota, bool Comissao, const std::string& QuebraLinha) {
  auto f = AbreQuery(
      kSqlFechamentoCompraDigitado,
      {{"ID_CONTA_CORRENTE_ENTIDADE", Nota.FieldByName("ID_CONTA_CORRENTE_ENTIDADE")->Value()},
       {"TIPO", Variant(TipoFechamentoCompra(Comissao))},
       {"SEQUENCIAL_NOTA_ENTRADA", Nota.FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()}});
  if (f->IsEmpty())
    return std::string("Código de Fechamento não Localizado!") + QuebraLinha + "Verifique se " +
           (Comissao ? "a Comissão Compra foi fechada ou " : "o Frete Compra foi fechado ou ") +
           QuebraLinha + "Se este fechamento já foi relacionado a um outra Nota Entrada ou " +
           QuebraLinha + "Se está setado a Data de Início do Processo de Fechamento de " +
           (Comissao ? "Comissão de Compra" : "Frete Compra") + " no Config do Sistema ou " +
           QuebraLinha +
           "Se a Espécie de Comissão de Fechamento está configurada para gerar título a pagar!";
  // An entity may be registered as several suppliers: the closing is the
  // note's when any of them is its supplier, as the search offered it.
  const Variant fornecedor = Nota.FieldByName("CODIGO_FORNECEDOR")->Value();
  for (f->First(); !f->Eof(); f->Next())
    if (!fornecedor.IsNull() && f->FieldByName("CODIGO_FORNECEDOR")->Value() == fornecedor)
      return {};
  return "Fornecedor informado na nota diferente da entidade informada no fechamento da comissão!";
}

bool DevolucaoFinanceira(const std::string& DataEntrada) {
  const Variant inicio = ValorConfiguracao("INICIO_NOVA_DEV_FINANCEIRA");
  if (inicio.IsNull()) return false;
  TDateTime entrada;
  if (!TryStrToDate(Trim(DataEntrada), entrada)) return false;
  return DateOf(entrada) >= DateOf(inicio.AsDateTime());
}

void PreparaRegraFinanceira(TcxDBRadioGroup& Regra) {
  Regra.Items.Clear();
  Regra.Values.Clear();
  Regra.Items.Add("Reembolso");
  Regra.Values.Add("R");
  Regra.Items.Add("Compensação");
  Regra.Values.Add("C");
}

void VerificaRegraFinanceiraDevolucao(TDataSet& Boletins, bool RegraVisivel,
                                      const TcxDBRadioGroup& Regra) {
  if (!Boletins.Active() || Boletins.IsEmpty() || !RegraVisivel) return;
  if (Regra.ItemIndex() < 0)
    Recusa("Atenção! Para continuar escolha a Regra Financeira na aba Dados!");
}

void TravaDataComBoletins(TDataSet& Nota, TDataSet& Boletins, double SolicitaBoletim,
                          TCustomEdit& Data, const std::string& NomeData) {
  if (SolicitaBoletim != 1) return;
  const bool comBoletins = Boletins.Active() && !Boletins.IsEmpty();
  if (comBoletins && ValorOuZero(Nota.FieldByName("IMPRIME_NOTA")->Value()) == 1) {
    MessageDlg("Não é possível alterar a \"" + NomeData +
                   "\", pois existe Boletim de Ocorrencia vinculado na Nota de Entrada ",
               mtWarning, {mbOK});
    Data.ReadOnly = true;
  } else {
    Data.ReadOnly = false;
  }
}

}  // namespace vorta
