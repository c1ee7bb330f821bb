// The order's printouts: the order report on screen ("&Imprime"), the
// approval annex the workflow shows the approver, and the order document
// the rancher accepts in a future-market negotiation. Both designs read the
// same rows: one per item of the order.
#include <algorithm>
#include <memory>

#include "frame/Rotinas.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_Preview.h"
#include "livestock/purchasing/ItensRelatorio.h"
#include "livestock/purchasing/MailBridge.h"
#include "livestock/purchasing/U_OrdemCompra.h"
#include "livestock/settlement/U_AutenticaSenha.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/core/Text.h"
#include "platform/os/Files.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/report/Page.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// An order with no items returns no rows, because the item, species, property, owner, company and
// PARAMETROS joins are inner; the LEFT JOINs only leave their columns null. Order-level columns
// repeat on every row. The OVER () sums run over the whole result, so each row carries the order's
// totals: items worth 18 x 300 x 20 = 108000 and 15 x 300 x 10 = 45000 both show VALOR_TOTAL
// 153000. CPF_CNPJ takes the property's own CNPJ first and falls back to the rancher's and then
// the entity's document.
const char* const kSqlRelatorio = R"sql(
SELECT /*PRG# 3356*/ EM.RAZAO_SOCIAL FORNECEDOR, EM.RAZAO_SOCIAL, EM.ENDERECO || EM.NUMERO "EnderecoEmpresa",
       EM.CIDADE "cidadeEmpresa", EM.TELEFONE || ' / ' || EM.FAX "FoneFax",
       VORTA.FORMATA_CNPJ(VORTA.SO_NUMERO(EM.CGC)) || ' / ' || EM.INSCRICAO_ESTADUAL
         "CNPJ_INSCRICAO",
       EM.SMTP HOST_SMTP, EM.SMTP HOST_POP3, EM.PORTA PORTA_SMTP, EM.POP3 PORTA_POP3,
       EM.POSSUI_CONEXAO_SEGURA_SSL, EM.PORTA_INTERNET, EM.E_MAIL_COMPRADOR,
       EM.UTILIZA_AUTENTICACAO_SERVIDOR, EM.GRAVAR_SENHA_AUTENTICACAO, EM.SENHA_AUTENTICACAO,
       TRIM(USER) USUARIO, O.ID_ORDEM_COMPRA_GADO, O.DATA_EMISSAO,
       NVL(VORTA_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(
             O.ID_PROPRIEDADE_RURAL, O.CODIGO_EMPRESA, 'T'), 0)
         + NVL(VORTA_PEC.PKG_PROPRIEDADE_RURAL_DISTANC.DISTANCIA_PROPRIEDADE_RURAL(
                 O.ID_PROPRIEDADE_RURAL, O.CODIGO_EMPRESA, 'A'), 0) KM_FRETE,
       O.ID_ENTIDADE_ACESSOR, ASS.NOME "Nome_Assessor", O.ID_ENTIDADE_PROPRIETARIO,
       PE.NOME "Nome_pecuarista", PE.E_MAIL E_MAIL_PECUARISTA,
       TO_CHAR(O.ID_PROPRIEDADE_RURAL, 'FM00000000') "Id_Propriedade_Rural",
       PR.DESCRICAO DESCRICAO_PROPRIEDADE_RURAL,
       COALESCE(PR.CNPJ_PROPRIEDADE,
                CASE WHEN PE.TIPO_ENTIDADE = 'F'
                     THEN CASE WHEN PC.POSSUI_CNPJ = 1 THEN PC.CNPJ
                               ELSE NVL(PC.CPF_CNPJ, PE.CNPJ_CPF) END
                     ELSE NVL(PC.CPF_CNPJ, PE.CNPJ_CPF) END) CPF_CNPJ,
       PR.INSCRICAO_PRODUTOR, PR.ENDERECO || ' ' || PR.NUMERO ENDERECO, PR.CEP,
       CI.DESCRICAO DESCRICAO_CIDADE, CI.UF, PE.TELEFONE FONE, PE.FAX, O.DATA_COMPRA,
       O.DATA_EMBARQUE, O.DATA_ABATE,
       CASE WHEN O.PESO_MORTO = 1 THEN 'Morto' ELSE 'Vivo' END "TipoPeso", O.OBSERVACAO,
       O.OBSERVACAO_RECEBIMENTO, O.QUANTIDADE_CAMINHAO, O.JUSTIFICATIVA_ACIMA_TABELA,
       TO_CHAR(O.SEQUENCIAL_TRANSPORTADORA, 'FM00000000') SEQUENCIAL_TRANSPORTADORA,
       TR.RAZAO_SOCIAL RAZAO_TRANSPORTADORA,
       CASE WHEN O.TIPO_FRETE = 'C' THEN 'A Cargo do Comprador' ELSE 'A Cargo do Produtor' END
         "TipoFrete",
       E.DESCRICAO DESCRICAO_ESPECIE, I.QUANTIDADE, I.PESO_MEDIO, I.VALOR_PAUTA, I.VALOR_ARROBA,
       I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE "ValorItem",
       SUM(I.PESO_MEDIO * I.VALOR_ARROBA * I.QUANTIDADE) OVER () VALOR_TOTAL,
       SUM(I.QUANTIDADE) OVER () "Quantidade_Cabecas", PA.APROVACAO_ORDEM_COMPRA,
       PCG.TERMO_DE_ACEITE, POI.VALOR_BASE VALOR_TABELA_PRECO,
       POI.VALOR_MARGEM_NEGOCIACAO VALOR_TABELA_TOLERANCIA
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O
  JOIN VORTA_VEN.ENTIDADE PE ON PE.ID_ENTIDADE = O.ID_ENTIDADE_PROPRIETARIO
  JOIN VORTA_PEC.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
  JOIN VORTA_PEC.ITEM_ORDEM_COMPRA_GADO I ON I.ID_ORDEM_COMPRA_GADO = O.ID_ORDEM_COMPRA_GADO
  JOIN VORTA_PEC.ESPECIE_GADO E ON E.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
  JOIN VORTA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  JOIN VORTA_PEC.PARAMETROS PA ON PA.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  LEFT JOIN VORTA_VEN.ENTIDADE ASS ON ASS.ID_ENTIDADE = O.ID_ENTIDADE_ACESSOR
  LEFT JOIN VORTA_VEN.TRANSPORTADORA TR
         ON TR.SEQUENCIAL_TRANSPORTADORA = O.SEQUENCIAL_TRANSPORTADORA
  LEFT JOIN VORTA_FIN.CEP CE ON CE.CEP = PR.CEP
  LEFT JOIN VORTA_FIN.CIDADE CI ON CI.CODIGO = CE.CODIGO_CIDADE
  LEFT JOIN VORTA_PEC.PECUARISTA PC ON PC.ID_ENTIDADE = PE.ID_ENTIDADE
  LEFT JOIN VORTA_PEC.PARAMETRO_ORDEM_COMPRA_GADO PCG ON PCG.CODIGO_EMPRESA = O.CODIGO_EMPRESA
  LEFT JOIN VORTA_PEC.PRECO_ORIGINACAO_ITEM POI
         ON POI.ID_PRECO_ORIGINACAO = O.ID_PRECO_ORIGINACAO
        AND POI.ID_ESPECIE_GADO = I.ID_ESPECIE_GADO
 WHERE O.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado
 ORDER BY O.ID_ORDEM_COMPRA_GADO
)sql";

// The bank is a LEFT JOIN, so an advance with no matching bank still prints and still counts in
// the total. The parameter is filled by the group footer's BeforePrint, not by whoever opens the
// order.
const char* const kSqlRelatorioAdiantamento = R"sql(
SELECT /*PRG# 3362*/ A.DATA_PAGAMENTO, A.TIPO, A.FAVORECIDO, A.CODIGO_BANCO, B.NOME NOME_BANCO,
       A.AGENCIA, A.CONTA_CORRENTE, A.VALOR,
       CASE WHEN A.DEDUZ_ACERTO_FINAL = 0 THEN 'Não' ELSE 'Sim' END "Deduzir"
  FROM VORTA_PEC.ADIANTAMENTO_COMPRA_GADO A
  LEFT JOIN VORTA_FIN.BANCO B ON B.CODIGO_BANCO = A.CODIGO_BANCO
 WHERE A.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
 ORDER BY A.DATA_PAGAMENTO
)sql";

// The table number 8 here has to stay equal to the one in the insert below; if they differed, the
// earlier annex would survive beside the new one.
const char* const kSqlApagaAnexo = R"sql(
DELETE FROM VORTA_GER.WORKFLOW_ANEXO WHERE ID_TABELA_BASE = 8 AND CHAVE = :CHAVE
)sql";

// The id comes from the sequence and the creator from the database session's user, so the caller
// supplies neither.
const char* const kSqlInsereAnexo = R"sql(
INSERT INTO VORTA_GER.WORKFLOW_ANEXO
  (ID_WORKFLOW_ANEXO, ID_TABELA_BASE, CHAVE, DATA_CRIACAO, USUARIO_CRIACAO, NOME_ANEXO, ANEXO)
VALUES
  (VORTA_GER.SQ_WORKFLOW_ANEXO.NEXTVAL, 8, :CHAVE, :DATA_CRIACAO, TRIM(USER), :NOME_ANEXO, :ANEXO)
)sql";

// Overwrites whatever document the order already holds, so only the last one generated is kept.
const char* const kSqlGravaAceite = R"sql(
UPDATE VORTA_PEC.ORDEM_COMPRA_GADO SET PDF_ACEITE_NEGOCIACAO_M_FUTURO = :PDF
 WHERE ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
)sql";

// Serves both as the columns' display format and as the argument of FormatFloat for the advances'
// total, which keeps the two looking alike. It groups thousands and always shows two decimals.
const char* const kMoeda = "#,##0.00";

// Where a box's text starts under its title.
constexpr double kTopoTexto = 6;

// A data memo of the boxes: as many lines as its text needs.
TReportItem& Memo(TReportBand& banda, const std::string& nome, const std::string& campo,
                  double esquerda, double topo, double largura) {
  // Created with height 0 because one line's height is known only after the font size is set
  // below; that order matters. Stretch then lets the memo grow past that first line.
  TReportItem& i = banda.Add(TItemKind::DBMemo, nome, esquerda, topo, largura, 0);
  i.DataField = campo;
  i.Font.Size = 8;
  i.Height = LineHeight(i.Font);
  i.Stretch = true;
  return i;
}

// The box round a title and its memo: the memo's lines (one at least) and a
// margin under them.
double AlturaCaixa(const TReportItem& memo, const std::string& texto) {
  // Wraps with the memo's own font and width, so the box matches the text only while the memo
  // keeps them. The minimum of one keeps a box open when the text is empty.
  const size_t linhas = std::max<size_t>(1, WrapText(memo.Font, texto, memo.Width).size());
  // With a line height of 3.5, for example, three wrapped lines give 6 + 3 x 3.5 + 1.5 = 18, and
  // an empty text gives 6 + 3.5 + 1.5 = 11.
  return kTopoTexto + static_cast<double>(linhas) * LineHeight(memo.Font) + 1.5;
}

}  // namespace

// The printouts' datasets and reports, made on first use.
struct TF_OrdemCompra::Impressao {
  // Plain pointers to queries made through QueryDaTela with the form as first argument; destroying
  // this struct does not delete them.
  TQuery* Q_Relatorio{};
  TQuery* Q_RelatorioAdiantamento{};
  // Owns the pipelines that the reports and the subreport point to. It is declared before the
  // reports so that, members being destroyed in reverse order, the reports go first and never
  // outlive their pipelines.
  std::vector<std::unique_ptr<ReportPipeline>> pipelines;
  TBandedReport ppReport1;
  TBandedReport ppReportAnexo;
  // One flag per report, set once its logo load has been tried, whether or not that succeeded.
  bool logo1 = false, logoAnexo = false;

  // Each call makes a new pipeline, even over the same dataset. The returned pointer stays valid
  // as the vector grows, since only the unique_ptr moves and not the object it holds.
  ReportPipeline* Pipeline(TDataSet& d) {
    pipelines.push_back(std::make_unique<TDataSetPipeline>(d));
    return pipelines.back().get();
  }
};

// Defined here because delete needs the complete type, and Impressao is only defined above in this
// file.
void TF_OrdemCompra::LiberaImpressao::operator()(Impressao* i) const { delete i; }

// Builds both reports on the first call and hands back the same object afterwards. Layout is fixed
// at that point; whatever depends on the order is worked out later in the BeforePrint handlers,
// which read the open query.
TF_OrdemCompra::Impressao& TF_OrdemCompra::Impressoes() {
  if (impressao_) return *impressao_;
  impressao_.reset(new Impressao());
  // The handlers below capture this reference. It stays good after the function returns because
  // the object lives on the heap under impressao_.
  Impressao& m = *impressao_;
  m.Q_Relatorio = QueryDaTela(this, "Q_Relatorio", kSqlRelatorio);
  m.Q_RelatorioAdiantamento =
      QueryDaTela(this, "Q_RelatorioAdiantamento", kSqlRelatorioAdiantamento);
  // One pass per report, so a change in this body reaches both designs unless it is guarded by the
  // anexo flag.
  for (TBandedReport* r : {&m.ppReport1, &m.ppReportAnexo}) {
    const bool anexo = r == &m.ppReportAnexo;
    r->Name = anexo ? "ppReportAnexo" : "ppReport1";
    r->Title = "Ordem de Compra";
    // Both reports read the one Q_Relatorio, so they can only print the order it was last opened
    // for.
    r->DataPipeline = m.Pipeline(*m.Q_Relatorio);
    const double largura = r->PrintableWidth();
    TReportBand& cab = r->PageHeaderBand();
    // The taller header makes room for the company lines, which start at 17 and step by 4.5: the
    // fifth sits at 35 and must still fit within 40.
    cab.Height = anexo ? 18 : 40;
    TReportItem& logo = cab.Add(TItemKind::Image, "ppImageLogo", 0, 0, 40, 15);
    // The caption is left empty here and gets the order number in the report's BeforePrint.
    TReportItem& titulo = Rotulo(cab, "ppLabelTitulo", "", largura - 90, 1, 90, 14, true);
    titulo.Alignment = TReportAlignment::Right;
    if (!anexo) {
      Campo(cab, "ppDBEmpresaNome", "RAZAO_SOCIAL", 45, 1, 100, "", 10, true);
      const std::pair<const char*, const char*> linhas[] = {{"Empresa:", "RAZAO_SOCIAL"},
                                                            {"Endereço:", "EnderecoEmpresa"},
                                                            {"Município:", "cidadeEmpresa"},
                                                            {"Fone/Fax:", "FoneFax"},
                                                            {"CNPJ / I.E.", "CNPJ_INSCRICAO"}};
      double y = 17;
      for (const auto& [rot, campo] : linhas) {
        Rotulo(cab, std::string("ppLabelEmp") + campo, rot, 0, y, 22, 8, true);
        Campo(cab, std::string("ppDBEmp") + campo, campo, 23, y, 120);
        y += 4.5;
      }
    }
    // The query brings a single order, so there is one group: its header prints the order's data
    // once above the items, and its footer carries the totals and advances.
    TReportGroup& g = r->AddGroup("ID_ORDEM_COMPRA_GADO");
    g.NewPage = true;
    TReportBand& gh = *g.Header;
    struct Par {
      const char* rotulo;
      const char* campo;
      double x, y, w;
      const char* formato;
    };
    // Positions are those of the label, 25 wide; the field starts 26 further right. "CNPJ:" at 110
    // therefore puts its value at 136, 50 wide, ending at 186. Moving or widening an entry has to
    // respect its neighbour on the same y.
    std::vector<Par> pares = {
        {"Emissão:", "DATA_EMISSAO", 0, 0, 30, "dd/mm/yyyy"},
        {"Assessor:", "Nome_Assessor", 0, 5, 100, ""},
        {"Pecuarista:", "Nome_pecuarista", 0, 10, 100, ""},
        {"Propriedade:", "DESCRICAO_PROPRIEDADE_RURAL", 0, 15, 100, ""},
        {"Endereço:", "ENDERECO", 0, 20, 82, ""},
        {"CNPJ:", "CPF_CNPJ", 110, 20, 50, ""},
        {"I.E.:", "INSCRICAO_PRODUTOR", 110, 25, 50, ""},
        {"Cidade:", "DESCRICAO_CIDADE", 0, 25, 40, ""},
        {"Cep:", "CEP", 68, 25, 15, ""},
        {"Fone:", "FONE", 0, 30, 40, ""},
        {"Fax:", "FAX", 70, 30, 40, ""},
        {"Transportadora:", "RAZAO_TRANSPORTADORA", 0, 35, 100, ""},
        {"Qtde. Veículos:", "QUANTIDADE_CAMINHAO", 0, 40, 20, ""},
        {"Frete:", "TipoFrete", 60, 40, 50, ""},
    };
    // Only the full report shows the freight distance; it must be added before the loop below,
    // which turns the list into items.
    if (!anexo) pares.push_back({"KM Total:", "KM_FRETE", 130, 40, 30, ""});
    int n = 0;
    for (const Par& p : pares) {
      ++n;
      Rotulo(gh, "ppLabelG" + std::to_string(n), p.rotulo, p.x, p.y, 25, 8, true);
      Campo(gh, "ppDBG" + std::to_string(n), p.campo, p.x + 26, p.y, p.w, p.formato).Alignment =
          TReportAlignment::Left;
    }
    // The codes stand at 150, on the same heights as the names in the table above (5, 10, 15 and
    // 35), so a row moved there has to be moved here too.
    Campo(gh, "ppDBAssessorCodigo", "ID_ENTIDADE_ACESSOR", 150, 5, 30).Alignment =
        TReportAlignment::Left;
    Campo(gh, "ppDBPecuaristaCodigo", "ID_ENTIDADE_PROPRIETARIO", 150, 10, 30).Alignment =
        TReportAlignment::Left;
    Campo(gh, "ppDBPropriedadeCodigo", "Id_Propriedade_Rural", 150, 15, 30).Alignment =
        TReportAlignment::Left;
    Campo(gh, "ppDBTransportadoraCodigo", "SEQUENCIAL_TRANSPORTADORA", 150, 35, 30).Alignment =
        TReportAlignment::Left;
    gh.Height = 45;

    // The observations in two boxes side by side, as tall as the longer
    // text needs; what follows moves down under them.
    TReportBand& obs = gh.ChildBand();
    // The left box is 4 narrower than its half, which leaves a gap between the two. The memos are
    // inset 1.5 on each side: 100 - 4 - 3 gives the width of 93, written as meio - 7.
    const double meio = 100, larguraRec = largura - meio;
    // Both shapes start with no height; the band's BeforePrint gives them one when the texts are
    // known.
    TReportItem& caixaGerais = obs.Add(TItemKind::Shape, "ppShapeObsGerais", 0, 0, meio - 4, 0);
    TReportItem& caixaRec =
        obs.Add(TItemKind::Shape, "ppShapeObsRecebimento", meio, 0, larguraRec, 0);
    Rotulo(obs, "ppLabelObsGerais", "Observações Gerais", 1.5, 1, meio - 7, 8, true);
    Rotulo(obs, "ppLabelObsRecebimento", "Observações Recebimento", meio + 1.5, 1, larguraRec - 3,
           8, true);
    TReportItem& obsGerais =
        Memo(obs, "ppDBMemoObsGerais", "OBSERVACAO", 1.5, kTopoTexto, meio - 7);
    TReportItem& obsRec = Memo(obs, "ppDBMemoObsRecebimento", "OBSERVACAO_RECEBIMENTO", meio + 1.5,
                               kTopoTexto, larguraRec - 3);
    // Captures the items themselves through references, not this function's locals, so the handler
    // can run long after the layout was built.
    obs.BeforePrint = [&m, &obs, &caixaGerais, &caixaRec, &obsGerais, &obsRec] {
      // Both boxes take the larger height so their bottoms line up: texts needing 11 and 18 give
      // two boxes of 18 and a band of 20.
      const double altura = std::max(
          AlturaCaixa(obsGerais, m.Q_Relatorio->FieldByName("OBSERVACAO")->AsString()),
          AlturaCaixa(obsRec, m.Q_Relatorio->FieldByName("OBSERVACAO_RECEBIMENTO")->AsString()));
      caixaGerais.Height = caixaRec.Height = altura;
      obs.Height = altura + 2;
    };
    // Remembers the lowest band so far, so the column titles can hang under it whether or not the
    // justification band exists.
    TReportBand* acima = &obs;

    // The annex's justification across the page, under its title, only
    // when the order has one.
    if (anexo) {
      TReportBand& jus = obs.ChildBand();
      TReportItem& caixa = jus.Add(TItemKind::Shape, "ppShapeJustificativa", 0, 0, largura, 0);
      TReportItem& rotulo = Rotulo(jus, "ppLabelJustificativa",
                                   "Justificativa Negociação Acima da Tolerância da Tabela de "
                                   "Preços",
                                   1.5, 1, largura - 3, 8, true);
      TReportItem& texto = Memo(jus, "ppDBJustificativa", "JUSTIFICATIVA_ACIMA_TABELA", 1.5,
                                kTopoTexto, largura - 3);
      // Without a justification the three items are hidden and the band shrinks to zero, so the
      // titles move up and no gap is left. Visibility is set both ways because the same items
      // serve every later order.
      jus.BeforePrint = [&m, &jus, &caixa, &rotulo, &texto] {
        TField* campo = m.Q_Relatorio->FieldByName("JUSTIFICATIVA_ACIMA_TABELA");
        const bool tem = !campo->IsNull();
        for (TReportItem* i : {&caixa, &rotulo, &texto}) i->Visible = tem;
        caixa.Height = tem ? AlturaCaixa(texto, campo->AsString()) : 0;
        jus.Height = tem ? caixa.Height + 2 : 0;
      };
      acima = &jus;
    }

    // The totals in the footer are placed by counting these columns, so adding, removing or
    // reordering any of them also means adjusting the offset of ppDBValorTotal.
    std::vector<std::tuple<const char*, const char*, const char*>> colunas =
        anexo ? std::vector<std::tuple<const char*, const char*,
                                       const char*>>{{"Espécie do Gado", "DESCRICAO_ESPECIE", ""},
                                                     {"Quantidade", "QUANTIDADE", ""},
                                                     {"Média de Peso", "PESO_MEDIO", kMoeda},
                                                     {"Valor Unitário", "VALOR_ARROBA", kMoeda},
                                                     {"Valor Item", "ValorItem", kMoeda},
                                                     {"Valor Tabela", "VALOR_TABELA_PRECO", kMoeda},
                                                     {"Tolerância", "VALOR_TABELA_TOLERANCIA",
                                                      kMoeda}}
              : std::vector<std::tuple<const char*, const char*, const char*>>{
                    {"Espécie do Gado", "DESCRICAO_ESPECIE", ""},
                    {"Quantidade", "QUANTIDADE", ""},
                    {"Média de Peso", "PESO_MEDIO", kMoeda},
                    {"Valor Pauta", "VALOR_PAUTA", kMoeda},
                    {"Valor Arroba", "VALOR_ARROBA", kMoeda},
                    {"Valor Item", "ValorItem", kMoeda}};
    // All columns share the page equally; a new one narrows the rest.
    const double w = largura / static_cast<double>(colunas.size());
    // Child of the last band above, so the titles follow the observations down as the boxes grow.
    TReportBand& titulos = acima->ChildBand();
    titulos.Height = 5;
    TReportBand& det = r->DetailBand();
    det.Height = 4.5;
    double x = 0;
    n = 0;
    for (const auto& [tit, campo, formato] : colunas) {
      ++n;
      Rotulo(titulos, "ppLabelCol" + std::to_string(n), tit, x, 0, w, 8, true);
      Campo(det, "ppDBCol" + std::to_string(n), campo, x, 0, w, formato);
      x += w;
    }

    // Totals and the order's advances.
    TReportBand& gf = *g.Footer;
    gf.Height = 8;
    Rotulo(gf, "ppLabelTotais", "Totais", 0, 1, 30, 8, true);
    Campo(gf, "ppDBQuantidadeCabecas", "Quantidade_Cabecas", w, 1, w, "", 8, true);
    // Keeps the total under "Valor Item". That is the last of six columns in the full report,
    // hence largura - w; in the annex two price-table columns follow it, so it moves back another
    // 2w, to 4w, where the fifth of seven starts.
    Campo(gf, "ppDBValorTotal", "VALOR_TOTAL", largura - w - (anexo ? 2 * w : 0), 1, w, kMoeda, 8,
          true);
    // Given no height here, and shown only when the order has advances; the footer's BeforePrint
    // decides.
    TReportItem& sub = gf.Add(TItemKind::SubReport, "ppSubReportAdiantamentos", 0, 7, largura, 0);
    TBandedReport& ad = *sub.Report;
    ad.DataPipeline = m.Pipeline(*m.Q_RelatorioAdiantamento);
    TReportBand& at = ad.TitleBand();
    at.Height = 10;
    Rotulo(at, "ppLabelAdiantamentos", "Adiantamentos", 0, 0, 60, 9, true);
    TReportBand& adD = ad.DetailBand();
    adD.Height = 4.5;
    // Each x is the previous x plus its width (0 + 20 = 20, 20 + 22 = 42, and so on to 169 + 27 =
    // 196), so widening one column means shifting those after it.
    const std::tuple<const char*, const char*, double, double, const char*> cad[] = {
        {"Data", "DATA_PAGAMENTO", 0, 20, "dd/mm/yyyy"},
        {"Tipo", "TIPO", 20, 22, ""},
        {"Favorecido", "FAVORECIDO", 42, 50, ""},
        {"Banco", "NOME_BANCO", 92, 35, ""},
        {"Agência", "AGENCIA", 127, 17, ""},
        {"Conta Corrente", "CONTA_CORRENTE", 144, 25, ""},
        {"Valor", "VALOR", 169, 27, kMoeda}};
    n = 0;
    for (const auto& [tit, campo, cx, cw, formato] : cad) {
      ++n;
      Rotulo(at, "ppLabelAd" + std::to_string(n), tit, cx, 5, cw, 8, true);
      TReportItem& c = Campo(adD, "ppDBAd" + std::to_string(n), campo, cx, 0, cw, formato);
      // Compares as std::string because formato is a plain character pointer, and == on it would
      // compare addresses instead of text.
      if (std::string(formato) == "dd/mm/yyyy") c.Alignment = TReportAlignment::Left;
    }
    TReportBand& as = ad.SummaryBand();
    as.Height = 5;
    Rotulo(as, "ppLabelTotalAdiantamento", "Total Adiantamento", 120, 0, 45, 8, true);
    // Same position and width as the "Valor" column, so the sum lines up under the amounts.
    TReportItem& totalAd = Rotulo(as, "ppLabelTotalAdiantamentoValor", "", 169, 0, 27, 8, true);
    totalAd.Alignment = TReportAlignment::Right;
    // Loads the advances for the order on the current row just before the footer prints, so the
    // subreport finds its data ready. Q_Relatorio has to be open by then.
    gf.BeforePrint = [&m, &sub, &totalAd] {
      m.Q_RelatorioAdiantamento->Close();
      m.Q_RelatorioAdiantamento->ParamByName("ID_ORDEM_COMPRA_GADO")
          .SetValue(m.Q_Relatorio->FieldByName("ID_ORDEM_COMPRA_GADO")->AsVariant());
      m.Q_RelatorioAdiantamento->Open();
      sub.Visible = !m.Q_RelatorioAdiantamento->IsEmpty();
      double total = 0;
      // Summing walks the cursor to the end; the First after the loop puts it back so that the
      // subreport's rows are there to print.
      for (m.Q_RelatorioAdiantamento->First(); !m.Q_RelatorioAdiantamento->Eof();
           m.Q_RelatorioAdiantamento->Next())
        total += ValorOuZero(m.Q_RelatorioAdiantamento->FieldByName("VALOR")->AsVariant());
      m.Q_RelatorioAdiantamento->First();
      // The total is a label filled by hand, so it has to be set before the subreport's summary is
      // printed. Advances of 1000 and 500.5 are added up as 1500.5 and formatted with two
      // decimals.
      totalAd.Caption = FormatFloat(kMoeda, total);
    };

    TReportBand& rod = r->PageFooterBand();
    rod.Height = 8;
    Regua(rod, "ppLineRodape", 0, largura);
    Rotulo(rod, "ppLabelRodape", anexo ? "VORTA - Sistemas Corporativos" : "CORVELLA Software", 0,
           2, 60);
    rod.AddSystemVar("ppSystemPagina", TSystemVar::PageNo, 70, 2, 15);
    Rotulo(rod, "ppLabelEmissaoRodape", "Emissão", 100, 2, 15);
    rod.AddSystemVar("ppSystemEmissao", TSystemVar::PrintDateTime, 116, 2, 40).DisplayFormat =
        "mm/dd/yyyy h:nn";
    Campo(rod, "ppDBUsuario", "USUARIO", 160, 2, 36).Alignment = TReportAlignment::Left;
    // The acceptance terms belong to the full report alone, the one stored and mailed as the order
    // document. The memo stretches, so its height of 5 is only a start.
    if (!anexo) {
      TReportBand& sum = r->SummaryBand();
      sum.Height = 12;
      TReportItem& termo = sum.Add(TItemKind::DBMemo, "ppDBMemoTermo", 0, 2, largura, 5);
      termo.DataField = "TERMO_DE_ACEITE";
      termo.Stretch = true;
      termo.Alignment = TReportAlignment::Center;
      termo.Font.Size = 8;
    }
    // Picks the flag of this report, since each has its own logo item to fill.
    bool* carregado = anexo ? &m.logoAnexo : &m.logo1;
    // carregado and anexo are locals of this loop pass, so they are captured by value; by
    // reference they would dangle once the layout is done.
    r->BeforePrint = [&m, &logo, &titulo, carregado, anexo] {
      // The flag is raised before the attempt, so a logo that fails to load is not asked for again
      // at each print.
      if (logo.Visible && !*carregado) {
        *carregado = true;
        try {
          if (auto imagem = LogotipoEmpresa()) logo.Picture = *imagem;
        } catch (const std::exception&) {
          // no logo: the image stays empty
        }
      }
      // Read at print time, so the title follows the order of the open query, not the one the
      // report was built for.
      const std::string numero = m.Q_Relatorio->FieldByName("ID_ORDEM_COMPRA_GADO")->AsString();
      titulo.Caption = anexo ? "Ordem de Compra Nº " + numero : "Ordem de Compra " + numero;
    };
  }
  return m;
}

// Closes first so that a query still open from an earlier print is run again with the new number.
// It leaves the query open for the report.
void TF_OrdemCompra::AbreRelatorio(const Variant& ordem) {
  Impressao& m = Impressoes();
  m.Q_Relatorio->Close();
  m.Q_Relatorio->ParamByName("id_ordem_compra_gado").SetValue(ordem);
  m.Q_Relatorio->Open();
}

void TF_OrdemCompra::B_PrintClick(TObject*) {
  Impressao& m = Impressoes();
  // Set up before the query is opened, so both datasets are closed even when opening or previewing
  // throws.
  ScopeExit fecha([&m] {
    m.Q_Relatorio->Close();
    m.Q_RelatorioAdiantamento->Close();
  });
  AbreRelatorio(MainTable->FieldByName("Número Ordem Compra")->AsVariant());
  // ppReport1 is shared with the PDF and e-mail paths, which leave it on "PDFFile"; the device has
  // to be chosen again at each use.
  m.ppReport1.DeviceType = "Preview";
  VisualizaRelatorio(m.ppReport1);
}

// Stores the annex of the current row's order, and only where the company's parameters ask for
// approval. It goes through a temporary file, since the report prints to a file and the table
// wants its bytes.
void TF_OrdemCompra::gerarAnexoParaAprovacao() {
  Impressao& m = Impressoes();
  const Variant ordem = MainTable->FieldByName("Número Ordem Compra")->AsVariant();
  AbreRelatorio(ordem);
  // The parameter comes in on the order's own rows, so the query must be opened before this test.
  // When it is not 1, existing annexes are left untouched.
  if (ValorOuZero(m.Q_Relatorio->FieldByName("APROVACAO_ORDEM_COMPRA")->AsVariant()) != 1) return;
  // Order 1234 becomes OC_MATERIA_PRIMA1234, used both as the temporary file's name and as the
  // annex's name in the table.
  const std::string nome = "OC_MATERIA_PRIMA" + ordem.AsString();
  const std::string arquivo = Folders::TempFolder() + nome;
  m.ppReportAnexo.DeviceType = "PDFFile";
  m.ppReportAnexo.FileName = arquivo;
  m.ppReportAnexo.ShowPrintDialog = false;
  m.ppReportAnexo.Print();
  // An empty name after printing is taken as no file made; leaving here keeps the earlier annex,
  // which the delete below would otherwise remove.
  if (m.ppReportAnexo.FileName.empty()) return;
  // The new annex replaces the earlier one in one go.
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlApagaAnexo, {{"CHAVE", ordem}});
    ExecutaSQL(kSqlInsereAnexo, {{"CHAVE", ordem},
                                 {"DATA_CRIACAO", Variant(DataHoraServidor())},
                                 {"NOME_ANEXO", Variant(nome)},
                                 {"ANEXO", Variant(ReadFileBytes(arquivo))}});
  });
  // The bytes have been handed to the insert by now, so the file is no longer needed.
  DeleteFile(arquivo);
}

// Takes the order's id from the caller instead of the grid's current row, so it can store the
// document of any order. Order 1234 goes through OrdemCompraGado_1234.pdf in the temporary folder.
void TF_OrdemCompra::gravaPDFOrdemCompra(double AIdOrdemCompraGado) {
  Impressao& m = Impressoes();
  const std::string arquivo =
      Folders::TempFolder() + "OrdemCompraGado_" + FloatToStr(AIdOrdemCompraGado) + ".pdf";
  {
    // The inner block closes the query as soon as the PDF is printed, before the document is read
    // back and stored.
    ScopeExit fecha([&m] { m.Q_Relatorio->Close(); });
    AbreRelatorio(Variant(AIdOrdemCompraGado));
    m.ppReport1.DeviceType = "PDFFile";
    m.ppReport1.FileName = arquivo;
    m.ppReport1.ShowPrintDialog = false;
    m.ppReport1.Print();
  }
  // As with the annex, an empty name means nothing was printed, and the document already stored
  // stays.
  if (m.ppReport1.FileName.empty()) return;
  ExecutaSQL(kSqlGravaAceite, {{"PDF", Variant(ReadFileBytes(arquivo))},
                               {"ID_ORDEM_COMPRA_GADO", Variant(AIdOrdemCompraGado)}});
}

}  // namespace vorta

namespace vorta {

namespace {

// Password and flag are written together so that they cannot disagree; the caller below passes an
// empty password and 0.
const char* const kSqlGravaSenha = R"sql(
UPDATE VORTA_VEN.ENTIDADE
   SET SENHA_AUTENTICACAO_MAIL = :SENHA, GRAVAR_SENHA_AUTENTICACAO_MAIL = :GRAVAR
 WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

const char* const kFalhaEnvio = "Problemas no envio do e-mail...";

}  // namespace

// Mails the order to the rancher in a fixed order: confirm, open the data, check the addresses and
// ask for the password, print the PDF, send, and finally clear the stored password. Each step that
// stops the process does so before the ones after it take effect.
void TF_OrdemCompra::b_enviarClick(TObject*) {
  const Variant ordem = MainTable->FieldByName("Número Ordem Compra")->AsVariant();
  const std::string numero = ordem.AsString();
  if (Application().MessageBox(
          "Deseja enviar a Ordem de Compra " + numero + " por e-mail ao Fornecedor?", "Atenção",
          MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  Impressao& m = Impressoes();
  AbreRelatorio(ordem);
  TQuery* q = m.Q_Relatorio;
  const std::string assunto = "Referente à Ordem de Compra " + numero;
  const std::u16string corpo = Utf8ToUtf16(
      "Prezado Fornecedor \r\n\r\nSegue e-mail com o arquivo ORDEM_COMPRA.PDF anexado "
      "referente a Ordem de Compra " +
      numero);
  // Checked before the password dialog because that dialog is filled with this address, which is
  // also the sender and the login for both servers.
  if (q->FieldByName("E_MAIL_COMPRADOR")->IsNull())
    Recusa("É necessário configurar o mail do comprador.", mtError);
  const std::string comprador = q->FieldByName("E_MAIL_COMPRADOR")->AsString();
  const bool autenticacao =
      ValorOuZero(q->FieldByName("UTILIZA_AUTENTICACAO_SERVIDOR")->AsVariant()) == 1;
  // A server that asks for a login gets the buyer's password typed for this
  // sending only: it is never stored, so the entity's stored one is cleared.
  const bool gravar = false;
  // Stays empty when the server asks for no login, and is passed on like that.
  std::string senha;
  if (autenticacao) {
    auto* dialogo = make<TF_AutenticaSenha>(this, "F_AutenticaSenha");
    // Frees the dialog on every way out, including the abort below; the typed password is copied
    // out before that happens.
    ScopeExit libera([dialogo] { dialogo->Free(); });
    dialogo->edtEmail->SetText(comprador);
    dialogo->cbGravaSenha->SetChecked(false);
    // Starts false, so closing the window without logging in counts as giving up.
    dialogo->Autenticou = false;
    dialogo->ShowModal();
    // Ends the whole action here: no PDF is printed, nothing is sent and the entity's record is
    // not touched.
    if (!dialogo->Autenticou) throw EAbort();
    senha = dialogo->edtSenha->Text();
  }
  if (q->FieldByName("E_MAIL_PECUARISTA")->IsNull())
    Recusa("É necessário configurar o mail do fornecedor " +
               q->FieldByName("FORNECEDOR")->AsString() + ".",
           mtError);
  const std::string pecuarista = q->FieldByName("E_MAIL_PECUARISTA")->AsString();
  const Variant proprietario = q->FieldByName("ID_ENTIDADE_PROPRIETARIO")->AsVariant();

  // The report writes this name and the mail call attaches the same one; being relative, it
  // resolves against the current directory both times, and it is the name the message text
  // mentions.
  const std::string anexo = "ORDEM_COMPRA.PDF";
  m.ppReport1.DeviceType = "PDFFile";
  m.ppReport1.FileName = anexo;
  m.ppReport1.ShowPrintDialog = false;
  m.ppReport1.Print();

  // One attempt. A refusal by the library is told twice, as it always was;
  // a failure on the way once; then the rancher's name.
  int avisos = 2;
  try {
    // Only a return of exactly 1 counts as sent; any other value keeps the two warnings.
    if (MailBridgeEnviar(
            q->FieldByName("HOST_POP3")->AsString(),
            static_cast<int>(ValorOuZero(q->FieldByName("PORTA_POP3")->AsVariant())), comprador,
            senha, q->FieldByName("HOST_SMTP")->AsString(),
            static_cast<int>(ValorOuZero(q->FieldByName("PORTA_SMTP")->AsVariant())), comprador,
            senha, comprador, "", pecuarista, assunto, anexo, corpo.c_str(), autenticacao ? 1 : 0,
            static_cast<int>(ValorOuZero(q->FieldByName("POSSUI_CONEXAO_SEGURA_SSL")->AsVariant())),
            "text/plain", 0, 1) == 1)
      avisos = 0;
  } catch (const EAbort&) {
    // This handler stands before the general one so that an abort passes through unchanged instead
    // of being reported as a failed sending.
    throw;
  } catch (const std::exception&) {
    avisos = 1;
  }
  if (avisos > 0) {
    for (int i = 0; i < avisos; ++i) MessageDlg(kFalhaEnvio, mtError, {mbOK});
    // Reached after any failed attempt, following one or two warnings.
    Recusa("Problemas no envio do e-mail do fornecedor ...", mtError);
  }
  // Nothing is remembered: the record keeps no password, the typed one
  // least of all.
  ExecutaSQL(kSqlGravaSenha, {{"SENHA", Variant(std::string())},
                              {"GRAVAR", Variant(gravar ? 1.0 : 0.0)},
                              {"ID_ENTIDADE", proprietario}});
}

}  // namespace vorta
