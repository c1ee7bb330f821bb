// The panels of "Histórico Recebimento" that sum what the title received
// per currency: the national one always, the title's own currency and the
// quotation beside it when the title is in another currency. A receipt in a
// currency other than the national and the two foreign ones of the
// configuration counts in one of the title's two receiving currencies, the
// first two its bank receipts took.
#include <string>

#include "finance/receivables/U_Titulo_Receber_Novo.h"
#include "finance/receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "frame/ConstroiTela.h"
#include "frame/Rotinas.h"
#include "frame/RotinasNovaQuery.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"

namespace vorta {

namespace {

// The configuration's currencies and symbols, and the first and second
// currency other than the national one among the title's bank receipts, in
// the order of their bank movements.
constexpr const char* kSqlConfigVorta = R"sql(
SELECT /*PRG #4050*/ NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,
       C.MOEDA_NACIONAL, C.MOEDA_ESTRANGEIRA1, C.MOEDA_ESTRANGEIRA2,
       (SELECT I.CIFRA FROM VORTA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL) CIFRA_NACIONAL,
       (SELECT I.CIFRA FROM VORTA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1) CIFRA_ESTRANGEIRA1,
       (SELECT I.CIFRA FROM VORTA_FIN.INDICE I WHERE I.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2) CIFRA_ESTRANGEIRA2,
       M.MOEDA_INTERNACIONAL1, M.MOEDA_INTERNACIONAL2,
       (SELECT I.CIFRA FROM VORTA_FIN.INDICE I WHERE I.CODIGO_INDICE = M.MOEDA_INTERNACIONAL1) CIFRA_INTERNACIONAL1,
       (SELECT I.CIFRA FROM VORTA_FIN.INDICE I WHERE I.CODIGO_INDICE = M.MOEDA_INTERNACIONAL2) CIFRA_INTERNACIONAL2
  FROM VORTA.CONFIG_VORTA C,
       (SELECT MAX(DECODE(O.ORDEM, 1, O.CODIGO_INDICE)) MOEDA_INTERNACIONAL1,
               MAX(DECODE(O.ORDEM, 2, O.CODIGO_INDICE)) MOEDA_INTERNACIONAL2
          FROM (SELECT R.CODIGO_INDICE,
                       ROW_NUMBER() OVER (ORDER BY MIN(R.SEQUENCIAL_MOVIMENTO_BANCARIO)) ORDEM
                  FROM VORTA_FIN.RECEBIMENTO_TITULO R, VORTA.CONFIG_VORTA C2
                 WHERE R.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
                   AND R.CODIGO_INDICE <> C2.MOEDA_NACIONAL
                 GROUP BY R.CODIGO_INDICE) O) M
)sql";

// What the title received, net, per currency, over its bank, cheque and
// invoice receipts. An invoice receipt closed by an exchange-contract
// movement is worth in national currency what the movement converted.
constexpr const char* kSqlResumo = R"sql(
SELECT /*PRG #4050*/ R.CONTA_MOEDA_INTERNACIONAL, NVL(SUM(R.VALOR_LIQUIDO_N), 0) VALOR_LIQUIDO_N,
       CASE WHEN R.CONTA_MOEDA_INTERNACIONAL = 0 AND NVL(SUM(R.VALOR_E1), 0) <> 0
            THEN SUM(R.VALOR_E1) ELSE NVL(SUM(R.VALOR_I1), 0) END VALOR_LIQUIDO_E1,
       CASE WHEN R.CONTA_MOEDA_INTERNACIONAL = 0 AND NVL(SUM(R.VALOR_E2), 0) <> 0
            THEN SUM(R.VALOR_E2) ELSE NVL(SUM(R.VALOR_I2), 0) END VALOR_LIQUIDO_E2,
       NVL(SUM(R.VALOR_LIQUIDO_DOLAR), 0) VALOR_LIQUIDO_DOLAR
  FROM (
SELECT NVL(C.CONTA_MOEDA_INTERNACIONAL, 0) CONTA_MOEDA_INTERNACIONAL,
       CASE WHEN NVL(RT.CODIGO_INDICE, C.MOEDA_NACIONAL) = C.MOEDA_NACIONAL THEN RT.VALOR_LIQUIDO ELSE 0 END VALOR_LIQUIDO_N,
       CASE WHEN RT.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1 THEN RT.VALOR_LIQUIDO ELSE 0 END VALOR_E1,
       CASE WHEN RT.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2 THEN RT.VALOR_LIQUIDO ELSE 0 END VALOR_E2,
       CASE WHEN RT.CODIGO_INDICE = :moeda_internacional1 THEN RT.VALOR_LIQUIDO ELSE 0 END VALOR_I1,
       CASE WHEN RT.CODIGO_INDICE = :moeda_internacional2 THEN RT.VALOR_LIQUIDO ELSE 0 END VALOR_I2,
       CASE WHEN NVL(RT.CODIGO_INDICE, C.MOEDA_NACIONAL) = C.MOEDA_NACIONAL THEN RT.VALOR_LIQUIDO ELSE 0 END VALOR_LIQUIDO_DOLAR
  FROM VORTA_FIN.RECEBIMENTO_TITULO RT, VORTA.CONFIG_VORTA C
 WHERE RT.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
UNION ALL
SELECT NVL(C.CONTA_MOEDA_INTERNACIONAL, 0),
       CASE WHEN NVL(RC.CODIGO_INDICE, -1) NOT IN (NVL(C.MOEDA_ESTRANGEIRA1, -2), NVL(C.MOEDA_ESTRANGEIRA2, -2)) THEN RC.VALOR_LIQUIDO ELSE 0 END,
       CASE WHEN RC.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA1 THEN RC.VALOR_LIQUIDO ELSE 0 END,
       CASE WHEN RC.CODIGO_INDICE = C.MOEDA_ESTRANGEIRA2 THEN RC.VALOR_LIQUIDO ELSE 0 END,
       CASE WHEN RC.CODIGO_INDICE = :moeda_internacional1 THEN RC.VALOR_LIQUIDO ELSE 0 END,
       CASE WHEN RC.CODIGO_INDICE = :moeda_internacional2 THEN RC.VALOR_LIQUIDO ELSE 0 END,
       CASE WHEN NVL(RC.CODIGO_INDICE, -1) NOT IN (NVL(C.MOEDA_ESTRANGEIRA1, -2), NVL(C.MOEDA_ESTRANGEIRA2, -2)) THEN RC.VALOR_LIQUIDO ELSE 0 END
  FROM VORTA_FIN.RECEBIMENTO_TITULO_CHEQUE RC, VORTA.CONFIG_VORTA C
 WHERE RC.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
UNION ALL
SELECT NVL(C.CONTA_MOEDA_INTERNACIONAL, 0),
       CASE WHEN NVL(T.CODIGO_INDICE, C.MOEDA_NACIONAL) <> C.MOEDA_NACIONAL
            THEN (SELECT SUM(ROUND(M.VALOR * M.TAXA_CONVERSAO, 2)) FROM VORTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M
                   WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = RF.SEQUENCIAL_RECEBIMENTO_FATURA)
            ELSE RF.VALOR_LIQUIDO END,
       0, 0, 0, 0,
       CASE WHEN NVL(T.CODIGO_INDICE, 1) = 1 THEN RF.VALOR_LIQUIDO
            ELSE (SELECT SUM(M.VALOR) FROM VORTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M
                   WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = RF.SEQUENCIAL_RECEBIMENTO_FATURA) END
  FROM VORTA_FIN.RECEBIMENTO_FATURA RF, VORTA_FIN.TITULO_RECEBER T, VORTA.CONFIG_VORTA C
 WHERE RF.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER
   AND EXISTS (SELECT 1 FROM VORTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M
                WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = RF.SEQUENCIAL_RECEBIMENTO_FATURA)
UNION ALL
SELECT NVL(C.CONTA_MOEDA_INTERNACIONAL, 0), RF.VALOR_LIQUIDO, 0, 0, 0, 0,
       CASE WHEN NVL(T.CODIGO_INDICE, 1) = 1 THEN RF.VALOR_LIQUIDO
            ELSE RF.VALOR_LIQUIDO / NULLIF(RF.VALOR_COTACAO, 0) END
  FROM VORTA_FIN.RECEBIMENTO_FATURA RF, VORTA_FIN.TITULO_RECEBER T, VORTA.CONFIG_VORTA C
 WHERE RF.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND T.SEQUENCIAL_TITULO_RECEBER = RF.SEQUENCIAL_TITULO_RECEBER
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M
                    WHERE M.SEQUENCIAL_RECEBIMENTO_FATURA = RF.SEQUENCIAL_RECEBIMENTO_FATURA)
) R
 GROUP BY R.CONTA_MOEDA_INTERNACIONAL
)sql";

// What the exchange contracts converted of the title and what is left,
// at the title's quotation.
constexpr const char* kSqlCotacao = R"sql(
SELECT /*PRG #4050*/ NVL(SUM(M.VALOR), 0) VALOR_LIQUIDADO_CONVERSAO,
       :VALOR_TOTAL - NVL(SUM(M.VALOR), 0) VALOR_ABERTO_CONVERSAO,
       ROUND((:VALOR_TOTAL - NVL(SUM(M.VALOR), 0)) * :COTACAO_HOJE, 2) VALOR_LIQUIDADO,
       ROUND(:VALOR_LIQUIDO_E1 * :COTACAO_HOJE, 2) VALOR_LIQE1_CONVERSAO,
       ROUND(:VALOR_LIQUIDO_E2 * :COTACAO_HOJE, 2) VALOR_LIQE2_CONVERSAO,
       DECODE(:ORIGEM, 'F', NVL(:VALOR, VORTA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)),
              VORTA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)) VALOR_CAMBIO,
       DECODE(VORTA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE), 0,
              VORTA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE - 1),
              VORTA_FIN.VALOR_INDICE(:CODIGO_INDICE, :HOJE)) COTACAO_HOJE
  FROM VORTA_FIN.CONTRATO_CAMBIO CC, VORTA_FIN.MOVIMENTO_CONTRATO_CAMBIO M,
       VORTA_FIN.RECEBIMENTO_FATURA RF
 WHERE RF.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
   AND M.SEQUENCIAL_RECEBIMENTO_FATURA = RF.SEQUENCIAL_RECEBIMENTO_FATURA
   AND CC.ID_CONTRATO_CAMBIO = M.ID_CONTRATO_CAMBIO
)sql";

constexpr const char* kFormato = ",0.00";
constexpr int kTopoLinha = 16, kAlturaLinha = 17;

double Numero(TDataSet* d, const char* campo) {
  if (!d || !d->Active() || d->IsEmpty()) return 0;
  TField* f = d->FindField(campo);
  return f ? ValorOuZero(f->Value()) : 0;
}

}  // namespace

void TF_Titulo_Receber_Novo_Detalhe::CriaPainelMoeda() {
  Q_ConfigVorta = QueryDaTela(this, "Q_ConfigVorta", kSqlConfigVorta);
  Q_Resumo = QueryDaTela(this, "Q_Resumo", kSqlResumo);
  Q_Resumo->AfterOpen = [this](TDataSet& d) { Q_ResumoAfterOpen(d); };
  Q_Cotacao = QueryDaTela(this, "Q_Cotacao", kSqlCotacao);
  Q_Cotacao->BeforeOpen = [this](TDataSet& d) { Q_CotacaoBeforeOpen(d); };
  Q_Cotacao->AfterOpen = [this](TDataSet& d) { Q_CotacaoAfterOpen(d); };

  auto* faixa = Painel(this, "Panel_Resumo", TabHistorico, alTop);
  faixa->Height = 110;
  auto linhas = [this](TGroupBox* painel, const char* prefixo,
                       std::initializer_list<std::pair<TLinhaPainel*, const char*>> lista) {
    int i = 0;
    for (auto [linha, titulo] : lista) {
      const std::string n = std::string(prefixo) + std::to_string(i);
      linha->Titulo = Rotulo(this, "lbl" + n, painel, titulo);
      linha->Valor = Rotulo(this, "txt" + n, painel, "");
      linha->Valor->Alignment = taRightJustify;
      linha->Titulo->Left = 8;
      linha->Valor->Left = 90;
      linha->Titulo->Top = linha->Valor->Top = kTopoLinha + kAlturaLinha * i++;
    }
  };
  pnlMoedaNacional = Grupo(this, "pnlMoedaNacional", faixa, "Moeda Nacional");
  linhas(pnlMoedaNacional, "Nac",
         {{&NacOriginal, "Original"},
          {&NacAtualizado, "Atualizado"},
          {&NacLiquidado, "Liquidado"},
          {&NacLiquidadoE1, "Liquidado"},
          {&NacLiquidadoE2, "Liquidado"},
          {&NacAberto, "Em Aberto"}});
  pnlMoedaEstrangeira = Grupo(this, "pnlMoedaEstrangeira", faixa, "U$");
  linhas(pnlMoedaEstrangeira, "Est",
         {{&EstOriginal, "Original"},
          {&EstAtualizado, "Atualizado"},
          {&EstLiquidado, "Liquidado"},
          {&EstLiquidadoE1, "Liquidado"},
          {&EstLiquidadoE2, "Liquidado"},
          {&EstAberto, "Em Aberto"}});
  pnlCotacao = Grupo(this, "pnlCotacao", faixa, "Cotação");
  linhas(pnlCotacao, "Cot",
         {{&CotHoje, "Cotação"}, {&CotHoje2, "Cotação"}, {&CotCambio, "Câmbio"}});
  pnlMoedaNacional->Left = 185;
  ExibePainelMoeda(false);
}

void TF_Titulo_Receber_Novo_Detalhe::ExibePainelMoeda(bool Exibe) {
  pnlMoedaNacional->SetVisible(true);
  pnlCotacao->SetVisible(Exibe);
  pnlMoedaEstrangeira->SetVisible(Exibe);
  if (Exibe) {
    pnlCotacao->Left = 602;
    pnlMoedaEstrangeira->Left = 680;
    pnlMoedaNacional->Left = 185;
    pnlMoedaNacional->Width = 409;
  } else {
    pnlMoedaNacional->Width = 608;
  }
}

void TF_Titulo_Receber_Novo_Detalhe::Q_ResumoAfterOpen(TDataSet&) {
  Q_Cotacao->Close();
  Q_Cotacao->Open();
}

void TF_Titulo_Receber_Novo_Detalhe::Q_CotacaoBeforeOpen(TDataSet&) {
  TQuery* t = Titulo();
  auto p = [&](const char* nome, const Variant& v) { Q_Cotacao->ParamByName(nome).SetValue(v); };
  p("HOJE", t->FieldByName("DATA_EMISSAO")->Value());
  p("ORIGEM", t->FieldByName("ORIGEM")->Value());
  // For an invoiced title the exchange is the one it was invoiced at.
  p("VALOR", t->FieldByName("VALOR_CAMBIO_FATURAMENTO")->Value());
  p("CODIGO_INDICE", t->FieldByName("CODIGO_INDICE")->Value());
  p("COTACAO_HOJE", Variant(ValorOuZero(t->FieldByName("COTACAO_HOJE")->Value())));
  p("SEQUENCIAL_TITULO_RECEBER", t->FieldByName("CHAVE")->Value());
  p("VALOR_LIQUIDO_E1", Variant(Numero(Q_Resumo, "VALOR_LIQUIDO_E1")));
  p("VALOR_LIQUIDO_E2", Variant(Numero(Q_Resumo, "VALOR_LIQUIDO_E2")));
  p("VALOR_TOTAL", Variant(ValorOuZero(t->FieldByName("VALOR_TOTAL_CONVERTIDO")->Value())));
}

void TF_Titulo_Receber_Novo_Detalhe::Q_CotacaoAfterOpen(TDataSet& d) {
  for (const char* c :
       {"VALOR_LIQUIDADO_CONVERSAO", "VALOR_ABERTO_CONVERSAO", "VALOR_LIQUIDADO",
        "VALOR_LIQE1_CONVERSAO", "VALOR_LIQE2_CONVERSAO", "VALOR_CAMBIO", "COTACAO_HOJE"})
    if (TField* f = d.FindField(c)) f->DisplayFormat = kFormato;
}

void TF_Titulo_Receber_Novo_Detalhe::AbrePainelMoeda() {
  TQuery* t = Titulo();
  Q_ConfigVorta->Close();
  Q_ConfigVorta->ParamByName("SEQUENCIAL_TITULO_RECEBER")
      .SetValue(t->FieldByName("CHAVE")->Value());
  Q_ConfigVorta->Open();
  const bool config = !Q_ConfigVorta->IsEmpty();
  auto texto = [&](const char* campo) {
    return config ? Trim(Q_ConfigVorta->FieldByName(campo)->AsString()) : std::string();
  };
  Q_Resumo->Close();
  Q_Resumo->ParamByName("SEQUENCIAL_TITULO_RECEBER").SetValue(t->FieldByName("CHAVE")->Value());
  for (const char* m : {"moeda_internacional1", "moeda_internacional2"})
    Q_Resumo->ParamByName(m).SetValue(config ? Q_ConfigVorta->FieldByName(m)->Value() : Variant());
  Q_Resumo->Open();

  auto mostra = [](TLinhaPainel& l, double v) { l.Valor->Caption = FormatFloat(kFormato, v); };
  auto titulo = [&](const char* campo) { return ValorOuZero(t->FieldByName(campo)->Value()); };
  const double liquidoN = Numero(Q_Resumo, "VALOR_LIQUIDO_N");
  const double liquidoE1 = Numero(Q_Resumo, "VALOR_LIQUIDO_E1");
  const double liquidoE2 = Numero(Q_Resumo, "VALOR_LIQUIDO_E2");
  const double dolar = Numero(Q_Resumo, "VALOR_LIQUIDO_DOLAR");
  mostra(NacOriginal, titulo("VALOR_CONVERTIDO"));
  mostra(NacAtualizado, titulo("VALOR_ATUALIZADO"));
  mostra(NacLiquidado, liquidoN);
  mostra(NacLiquidadoE1, liquidoE1);
  mostra(NacLiquidadoE2, liquidoE2);
  mostra(NacAberto, titulo("VALOR_ABERTO"));
  mostra(EstOriginal, titulo("VALOR_TOTAL_CONVERTIDO"));
  mostra(EstAtualizado, titulo("VALOR_ATUALIZADO_DOLAR"));
  for (TLinhaPainel* l : {&EstLiquidado, &EstLiquidadoE1, &EstLiquidadoE2}) mostra(*l, dolar);
  mostra(EstAberto, titulo("VALOR_ABERTO_DOLAR"));
  // A title received in full is worth nothing more at today's quotation.
  const bool quitado =
      titulo("VALOR_ABERTO") == 0 && (liquidoN > 0 || liquidoE1 > 0 || liquidoE2 > 0);
  const double cotacao = quitado ? 0 : Numero(Q_Cotacao, "COTACAO_HOJE");
  mostra(CotHoje, cotacao);
  mostra(CotHoje2, cotacao);
  mostra(CotCambio, Numero(Q_Cotacao, "VALOR_CAMBIO"));

  // Captions and rows: the national symbol, the title's currency, and one
  // "Liquidado" row per foreign currency the title can be received in.
  const std::string cifra = t->FieldByName("CIFRA")->AsString();
  pnlMoedaNacional->Caption = "Moeda Nacional";
  if (config) pnlMoedaNacional->Caption += " (" + texto("CIFRA_NACIONAL") + ") ";
  pnlMoedaEstrangeira->Caption = cifra;
  ExibePainelMoeda(config && !t->FieldByName("CODIGO_INDICE")->IsNull() &&
                   ValorOuZero(t->FieldByName("CODIGO_INDICE")->Value()) !=
                       ValorOuZero(Q_ConfigVorta->FieldByName("MOEDA_NACIONAL")->Value()));
  struct {
    bool visivel;
    std::string cifra;
  } e1{false, ""}, e2{false, ""};
  int altura = 74;
  if (config) {
    const bool semRecebimentoEstrangeiro =
        Q_ConfigVorta->FieldByName("MOEDA_INTERNACIONAL1")->IsNull();
    const double conta =
        ValorOuZero(Q_ConfigVorta->FieldByName("CONTA_MOEDA_INTERNACIONAL")->Value());
    if (texto("CIFRA_ESTRANGEIRA1").empty() && conta == 0 && semRecebimentoEstrangeiro) {
      altura = 74;
    } else if (conta != 1 && semRecebimentoEstrangeiro) {
      e1 = {true, texto("CIFRA_ESTRANGEIRA1")};
      e2 = {true, texto("CIFRA_ESTRANGEIRA2")};
      altura = 93;
    } else {
      e1 = {!texto("CIFRA_INTERNACIONAL1").empty(), texto("CIFRA_INTERNACIONAL1")};
      e2 = {!texto("CIFRA_INTERNACIONAL2").empty(), texto("CIFRA_INTERNACIONAL2")};
      altura = e1.visivel && e2.visivel ? 104 : (e1.visivel || e2.visivel ? 87 : 80);
    }
  }
  auto arruma = [&](TGroupBox* painel, TLinhaPainel& l1, TLinhaPainel& l2, TLinhaPainel& aberto) {
    l1.Titulo->Caption = e1.visivel ? "Liquidado (" + e1.cifra + ") " : "Liquidado";
    l2.Titulo->Caption = e2.visivel ? "Liquidado (" + e2.cifra + ") " : "Liquidado";
    int linha = 3;
    for (auto [l, v] : {std::pair{&l1, e1.visivel}, std::pair{&l2, e2.visivel}}) {
      l->Titulo->SetVisible(v);
      l->Valor->SetVisible(v);
      if (v) l->Titulo->Top = l->Valor->Top = kTopoLinha + kAlturaLinha * linha++;
    }
    aberto.Titulo->Top = aberto.Valor->Top = kTopoLinha + kAlturaLinha * linha;
    painel->Height = altura;
  };
  arruma(pnlMoedaNacional, NacLiquidadoE1, NacLiquidadoE2, NacAberto);
  arruma(pnlMoedaEstrangeira, EstLiquidadoE1, EstLiquidadoE2, EstAberto);
}

}  // namespace vorta
