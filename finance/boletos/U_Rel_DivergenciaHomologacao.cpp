/*
 * Builds the divergence report in code and shows it in the preview. The constructor wires query,
 * pipeline and report together once and lays out the three bands. Pr_ImprimeDivergenciaHomologacao
 * then reopens the query at each run, fills the captions left blank at construction and hands the
 * report to the preview. The logo is not fetched during construction but from the report's
 * BeforePrint hook.
 */
#include "finance/boletos/U_Rel_DivergenciaHomologacao.h"

#include <string>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "platform/core/ScopeExit.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// All joins are inner ones, so a divergence is listed only when its account, title, company,
// branch, bank and charge kind all have their rows. The company is the title's, not the account's.
// LPAD pads the company code, so company 7 appears as "(07)" in front of its name.
const char* const kSqlDivergencias = R"sql(
SELECT D.SEQUENCIAL_CONTA_CORRENTE,
       '(' || LPAD(TO_CHAR(E.CODIGO_EMPRESA), 2, '0') || ')' || E.RAZAO_SOCIAL EMPRESA,
       TO_CHAR(B.CODIGO_BANCO) || ' - ' || B.NOME BANCO,
       A.NUMERO_AGENCIA || ' - ' || A.NOME AGENCIA,
       C.NUMERO_CONTA || '-' || C.DIGITO || ' - ' || C.NOME CONTA_CORRENTE,
       TO_CHAR(EC.ID_ESPECIE_COBRANCA) || ' - ' || EC.DESCRICAO ESPECIE_COBRANCA,
       D.SEQUENCIAL_TITULO_RECEBER, D.CAMPO_ALTERADO, D.VALOR_ANTIGO, D.VALOR_NOVO
  FROM VORTA_FIN.DIVERGENCIA_HOMOLOGACAO_BOLETO D, VORTA_FIN.CONTA_CORRENTE C,
       VORTA_FIN.TITULO_RECEBER T, VORTA_FIS.EMPRESA E, VORTA_FIN.ESPECIE_COBRANCA EC,
       VORTA_FIN.AGENCIA A, VORTA_FIN.BANCO B
 WHERE C.SEQUENCIAL_CONTA_CORRENTE = D.SEQUENCIAL_CONTA_CORRENTE
   AND T.SEQUENCIAL_TITULO_RECEBER = D.SEQUENCIAL_TITULO_RECEBER
   AND E.CODIGO_EMPRESA = T.CODIGO_EMPRESA
   AND EC.ID_ESPECIE_COBRANCA = D.ID_ESPECIE_COBRANCA
   AND A.SEQUENCIAL_AGENCIA = C.SEQUENCIAL_AGENCIA
   AND B.CODIGO_BANCO = A.CODIGO_BANCO
 ORDER BY D.CAMPO_ALTERADO
)sql";

}  // namespace

TF_Rel_DivergenciaHomologacao::TF_Rel_DivergenciaHomologacao(TComponent* owner) : TFilter(owner) {
  Caption = "Divergências Homologação Boleto";
  Q_DivergenciaHomologacaoBoleto =
      QueryDaTela(this, "Q_DivergenciaHomologacaoBoleto", kSqlDivergencias);
  ppDBPipeline1 = std::make_unique<TDataSetPipeline>(*Q_DivergenciaHomologacaoBoleto);
  ppReport1 = std::make_unique<TBandedReport>();
  TBandedReport& r = *ppReport1;
  r.Name = "ppReport1";
  r.Title = "Divergências Homologação Boleto";
  // The report gets a bare pointer while the form keeps ownership. The header declares the
  // pipeline before the report, so the report is destroyed first and does not outlive its data
  // source.
  r.DataPipeline = ppDBPipeline1.get();

  TReportBand& cabecalho = r.PageHeaderBand();
  cabecalho.Height = 50;
  ppImageLogo = &cabecalho.Add(TItemKind::Image, "ppImageLogo", 0, 0, 30, 18);
  ppLabelTitulo = &cabecalho.AddLabel("ppLabelTitulo", "", 60, 2, 100);
  ppLabelTitulo->Font.Bold = true;
  // Five rows of 5 units start at 14 and so stand at 14, 19, 24, 29 and 34, which leaves the
  // column captions at 44 clear. A sixth row would still fit at 39.
  double linha = 14;
  for (auto [rotulo, campo] :
       {std::pair{"Empresa:", "EMPRESA"}, std::pair{"Banco:", "BANCO"},
        std::pair{"Agência:", "AGENCIA"}, std::pair{"Conta Corrente:", "CONTA_CORRENTE"},
        std::pair{"Espécie Cobrança:", "ESPECIE_COBRANCA"}}) {
    const std::string nome = std::string("ppLabel") + campo;
    cabecalho.AddLabel(nome, rotulo, 35, linha, 32).Font.Bold = true;
    cabecalho.AddDBText(std::string("ppDBText") + campo, campo, 68, linha, 130);
    linha += 5;
  }
  cabecalho.AddLabel("ppLabelCampo", "Campo Alterado", 0, 44, 60).Font.Bold = true;
  cabecalho.AddLabel("ppLabelAntigo", "Valor Antigo", 62, 44, 66).Font.Bold = true;
  cabecalho.AddLabel("ppLabelNovo", "Valor Novo", 130, 44, 66).Font.Bold = true;

  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 5;
  // The left edges 0, 62 and 130 repeat those of the captions in the page header; move both
  // together or the columns no longer line up.
  for (auto [nome, campo, esquerda, largura] :
       {std::tuple{"ppDBMemoCampo", "CAMPO_ALTERADO", 0.0, 60.0},
        std::tuple{"ppDBMemoAntigo", "VALOR_ANTIGO", 62.0, 66.0},
        std::tuple{"ppDBMemoNovo", "VALOR_NOVO", 130.0, 66.0}}) {
    TReportItem& m = detalhe.Add(TItemKind::DBMemo, nome, esquerda, 0, largura, 5);
    m.DataField = campo;
    // Old and new values can be longer than one line, so the memo may grow beyond its height of 5.
    m.Stretch = true;
  }

  TReportBand& rodape = r.PageFooterBand();
  rodape.Height = 8;
  rodape.AddLabel("ppLabelRotuloUsuario", "Usuário:", 0, 2, 16);
  ppLabelUsuario = &rodape.AddLabel("ppLabelUsuario", "", 17, 2, 50);
  rodape.AddLabel("ppLabelEmissao", "Emissão:", 120, 2, 18);
  rodape.AddSystemVar("ppSystemVarEmissao", TSystemVar::PrintDateTime, 138, 2, 40);

  // The logo is read once, however often the report is previewed.
  auto lido = std::make_shared<bool>(false);
  // The flag is shared with the lambda because it must outlive the constructor. It is set before
  // the read, so a logo that failed to load is not tried again, while a hidden image leaves it
  // unset.
  r.BeforePrint = [this, lido] {
    if (*lido || !ppImageLogo->Visible) return;
    *lido = true;
    try {
      if (std::unique_ptr<RgbImage> imagem = LogotipoEmpresa()) ppImageLogo->Picture = *imagem;
    } catch (const std::exception&) {
      // The divergences are what matters; a report without its logo will do.
    }
  };
}

// Defaulted here and not in the header, where the pipeline and report are only forward declared
// and unique_ptr could not delete them.
TF_Rel_DivergenciaHomologacao::~TF_Rel_DivergenciaHomologacao() = default;

void TF_Rel_DivergenciaHomologacao::Pr_ImprimeDivergenciaHomologacao() {
  // Closes the query on every way out, including an exception from the opening or the preview.
  ScopeExit fecha([this] { Q_DivergenciaHomologacaoBoleto->Close(); });
  // Closing first makes the Open run the SELECT again, so a second preview shows the current rows.
  Q_DivergenciaHomologacaoBoleto->Close();
  Q_DivergenciaHomologacaoBoleto->Open();
  ppLabelUsuario->Caption = UsuarioAtual();
  ppLabelTitulo->Caption = "Divergências Homologação Boleto";
  VisualizaRelatorio(*ppReport1);
}

}  // namespace vorta
