// The invoiced-notes screen: the document without fiscal validity of the
// notes in key 0 whose category (the note's, else its order's) asks for
// one: notes, titles and items in one banded report.
#include <memory>
#include <string>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"

namespace vorta {

namespace {

// Each statement reads the notes of key 0 whose category (the note's, else
// its order's) asks for a document without fiscal validity.
const char* const kDoc = R"sql(
SELECT /*PRG# 4405*/ NS.SEQUENCIAL_NOTA_SAIDA,
       LPAD(TO_CHAR(NS.NOTA_SAIDA), 8, '0') NUMERO, NS.SERIE, NS.DATA_EMISSAO,
       NS.DATA_SAIDA, TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,
       E.RAZAO_SOCIAL NOME_EMPRESA,
       DECODE(E.NUMERO, NULL, E.ENDERECO, E.ENDERECO || ', ' || E.NUMERO) ENDERECO_EMPRESA,
       'CEP ' || E.CEP || '  ' || E.CIDADE || ' - ' || E.UF CIDADE_EMPRESA,
       'Fone ' || E.TELEFONE || '    Fax ' || E.FAX FONE_EMPRESA,
       'Site ' || E.HOME_PAGE SITE_EMPRESA,
       CL.RAZAO_SOCIAL, CL.CGC CNPJ_CPF, CL.ENDERECO, CL.BAIRRO, CL.CEP, CL.CIDADE,
       CL.TELEFONE, CL.UF, CL.INSCRICAO_ESTADUAL,
       T.RAZAO_SOCIAL NOME_TRANSPORTADORA, T.CGC CNPJ_TRANSPORTADORA,
       ET.ENDERECO ENDERECO_TRANSPORTADORA, ET.CIDADE CIDADE_TRANSPORTADORA,
       ET.UF UF_TRANSPORTADORA, ET.INSCRICAO_ESTADUAL IE_TRANSPORTADORA,
       DECODE(NS.TIPO_FRETE, 'C', 1, 'F', 2) TIPO_FRETE, RO.PLACA_VEICULO,
       RO.UF_PLACA, NS.QUANTIDADE_VOLUMES, NS.ESPECIE_VOLUMES, NS.MARCA,
       NS.PESO_BRUTO, NS.PESO_LIQUIDO, NS.TOTAL_PRODUTOS, NS.VALOR_TOTAL
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIS.EMPRESA E, VORTA_FIN.CLIENTE CL,
       VORTA_VEN.TRANSPORTADORA T, VORTA_VEN.ENTIDADE ET, VORTA_VEN.ROMANEIO RO
 WHERE NS.SEQUENCIAL_NOTA_SAIDA IN
       (SELECT NS.SEQUENCIAL_NOTA_SAIDA
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP
         WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO =
               NVL(NS.SEQUENCIAL_CATEGORIA_PEDIDO,
                   (SELECT PD.SEQUENCIAL_CATEGORIA_PEDIDO FROM VORTA_VEN.PEDIDO PD
                     WHERE PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))
           AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1)
   AND E.CODIGO_EMPRESA = NS.CODIGO_EMPRESA
   AND CL.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND T.SEQUENCIAL_TRANSPORTADORA (+) = NS.SEQUENCIAL_TRANSPORTADORA
   AND ET.ID_ENTIDADE (+) = T.ID_ENTIDADE
   AND RO.SEQUENCIAL_ROMANEIO (+) = NS.SEQUENCIAL_ROMANEIO
 ORDER BY NS.NOTA_SAIDA
)sql";

// A title's value in an index is converted at the index of the note's day.
const char* const kTit = R"sql(
SELECT /*PRG# 4405*/ RT.SEQUENCIAL_NOTA_SAIDA, T.NUMERO_TITULO,
       DECODE(EC.IMPRESSAO_VENCIMENTO_FAT, 'O', NVL(T.DATA_VENCIMENTO_ORIGINAL,
              T.DATA_VENCIMENTO), T.DATA_VENCIMENTO) DATA_VENCIMENTO,
       T.VALOR * NVL((SELECT MAX(VI.VALOR) FROM VORTA_FIN.VALOR_INDICE VI
                       WHERE VI.CODIGO_INDICE = T.CODIGO_INDICE
                         AND VI.DATA = TRUNC(NS.DATA_EMISSAO)), 1) VALOR
  FROM VORTA_FIN.TITULO_RECEBER T, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,
       VORTA_FIN.ESPECIE_COBRANCA EC, VORTA_MAT.NOTA_SAIDA NS
 WHERE RT.SEQUENCIAL_NOTA_SAIDA IN
       (SELECT NS.SEQUENCIAL_NOTA_SAIDA
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP
         WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO =
               NVL(NS.SEQUENCIAL_CATEGORIA_PEDIDO,
                   (SELECT PD.SEQUENCIAL_CATEGORIA_PEDIDO FROM VORTA_VEN.PEDIDO PD
                     WHERE PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))
           AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1)
   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
   AND EC.ID_ESPECIE_COBRANCA (+) = T.ID_ESPECIE_COBRANCA
   AND NS.SEQUENCIAL_NOTA_SAIDA = RT.SEQUENCIAL_NOTA_SAIDA
 ORDER BY RT.SEQUENCIAL_NOTA_SAIDA, 3, T.NUMERO_TITULO
)sql";

// Sold by area or volume, the weight column shows the quantity. Items made
// from the load's boxes store neither rate nor line total: the rate is the
// product's ICMS group's for the note's category and the client's region,
// and the line is priced as the note's item lists price it.
const char* const kItem = R"sql(
SELECT /*PRG# 4405*/ I.SEQUENCIAL_NOTA_SAIDA, PR.CODIGO_PRODUTO,
       PR.DESCRICAO, I.QUANTIDADE, PR.UNIDADE,
       DECODE(PR.UNIDADE, 'm2', I.QUANTIDADE, 'lt', I.QUANTIDADE, I.PESO) PESO,
       I.VALOR_UNITARIO, I.CODIGO_SITUACAO_TRIBUTARIA,
       NVL(I.ALIQUOTA_ICMS,
           (SELECT MAX(G.ALIQUOTA_ICMS)
              FROM VORTA_VEN.ITEM_GRUPO_ICMS G, VORTA_MAT.NOTA_SAIDA N,
                   VORTA_FIN.CLIENTE CL, VORTA_MAT.ESTADO ES
             WHERE N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA
               AND G.SEQUENCIAL_GRUPO_ICMS = PR.SEQUENCIAL_GRUPO_ICMS
               AND G.SEQUENCIAL_CATEGORIA_PEDIDO =
                   NVL(N.SEQUENCIAL_CATEGORIA_PEDIDO,
                       (SELECT PD.SEQUENCIAL_CATEGORIA_PEDIDO FROM VORTA_VEN.PEDIDO PD
                         WHERE PD.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO))
               AND CL.CODIGO_CLIENTE = N.CODIGO_CLIENTE
               AND ES.UF = CL.UF
               AND G.DESTINO = ES.CODIGO_REGIAO_UF)) ALIQUOTA_ICMS,
       NVL(I.VALOR_TOTAL,
           DECODE(I.TIPO_UNIDADE_MEDIDA,
                  'U', ROUND(I.QUANTIDADE *
                             (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2),
                  ROUND(I.PESO *
                        (I.VALOR_UNITARIO - I.VALOR_UNITARIO * NVL(I.DESCONTO, 0) / 100), 2)))
         VALOR_TOTAL
  FROM VORTA_VEN.ITEM_SAIDA_PRODUTO I, VORTA_VEN.PRODUTO PR
 WHERE I.SEQUENCIAL_NOTA_SAIDA IN
       (SELECT NS.SEQUENCIAL_NOTA_SAIDA
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP
         WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO =
               NVL(NS.SEQUENCIAL_CATEGORIA_PEDIDO,
                   (SELECT PD.SEQUENCIAL_CATEGORIA_PEDIDO FROM VORTA_VEN.PEDIDO PD
                     WHERE PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))
           AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1)
   AND PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO
 ORDER BY I.SEQUENCIAL_NOTA_SAIDA, PR.CODIGO_PRODUTO
)sql";

const char* const kMarcaImpressas = R"sql(
UPDATE /*PRG# 4405*/ VORTA_MAT.NOTA_SAIDA SET SITUACAO = 'I'
 WHERE SEQUENCIAL_NOTA_SAIDA IN
       (SELECT NS.SEQUENCIAL_NOTA_SAIDA
          FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP
         WHERE NS.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
           AND CP.SEQUENCIAL_CATEGORIA_PEDIDO =
               NVL(NS.SEQUENCIAL_CATEGORIA_PEDIDO,
                   (SELECT PD.SEQUENCIAL_CATEGORIA_PEDIDO FROM VORTA_VEN.PEDIDO PD
                     WHERE PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO))
           AND CP.GERA_DOC_SEM_VALIDADE_FISCAL = 1)
)sql";
}  // namespace

void TF_Nota_Faturada::CriaDocSemValidade() {
  Q_Doc = QueryDaTela(this, "Q_Doc", kDoc);
  Q_Tit = QueryDaTela(this, "Q_Tit", kTit);
  Q_Item = QueryDaTela(this, "Q_Item", kItem);
  for (TQuery* q : {Q_Doc, Q_Tit, Q_Item})
    pipelinesDoc_.push_back(std::make_unique<TDataSetPipeline>(*q));

  ppReport_Doc = std::make_unique<TBandedReport>();
  TBandedReport& r = *ppReport_Doc;
  r.Name = "ppReport_Doc";
  r.Title = "Documento sem valor fiscal";
  r.DataPipeline = pipelinesDoc_[0].get();
  r.BeforePrint = [this] {
    if (logoDoc_) return;
    logoDoc_ = true;
    if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa()) ppImageLogoDoc->Picture = *logo;
  };
  auto rotulo = [](TReportBand& b, const char* name, const char* caption, double left, double top,
                   double width = 0) -> TReportItem& {
    TReportItem& item = b.AddLabel(name, caption, left, top, width);
    item.Font.Bold = true;
    return item;
  };
  auto dado = [](TReportBand& b, const char* campo, double left, double top,
                 double width) -> TReportItem& {
    return b.AddDBText(std::string("ppDBText") + campo, campo, left, top, width);
  };
  const double largura = r.PrintableWidth();

  // Each note on pages of its own: company, addressee, invoice, products
  // and transport.
  TReportGroup& grupo = r.AddGroup("SEQUENCIAL_NOTA_SAIDA");
  grupo.NewPage = true;
  TReportBand& cabecalho = *grupo.Header;
  cabecalho.Height = 75;
  ppImageLogoDoc = &cabecalho.Add(TItemKind::Image, "ppImageLogo", 0, 0, 30, 20);
  dado(cabecalho, "NOME_EMPRESA", 35, 0, 110).Font.Bold = true;
  dado(cabecalho, "ENDERECO_EMPRESA", 35, 6, 110);
  dado(cabecalho, "CIDADE_EMPRESA", 35, 11, 110);
  dado(cabecalho, "FONE_EMPRESA", 35, 16, 110);
  dado(cabecalho, "SITE_EMPRESA", 35, 21, 110);
  rotulo(cabecalho, "ppLabelNo", "No.", 150, 0, 12);
  dado(cabecalho, "NUMERO", 163, 0, 34);
  rotulo(cabecalho, "ppLabelSerie", "Série", 150, 6, 12);
  dado(cabecalho, "SERIE", 163, 6, 34);
  cabecalho.AddLine("ppLine1", 0, 28, largura);
  rotulo(cabecalho, "ppLabelDestinatario", "Destinatário", 0, 30);
  dado(cabecalho, "RAZAO_SOCIAL", 0, 36, 120);
  rotulo(cabecalho, "ppLabelEmissao", "Emissão", 125, 36, 20);
  dado(cabecalho, "DATA_EMISSAO", 146, 36, 30).DisplayFormat = "dd/mm/yyyy";
  rotulo(cabecalho, "ppLabelCnpj", "CNPJ/CPF", 0, 42, 20);
  dado(cabecalho, "CNPJ_CPF", 21, 42, 50);
  rotulo(cabecalho, "ppLabelIE", "Insc. Estadual", 75, 42, 28);
  dado(cabecalho, "INSCRICAO_ESTADUAL", 104, 42, 40);
  dado(cabecalho, "ENDERECO", 0, 48, 100);
  dado(cabecalho, "BAIRRO", 105, 48, 50);
  dado(cabecalho, "CEP", 160, 48, 37);
  dado(cabecalho, "CIDADE", 0, 54, 80);
  dado(cabecalho, "TELEFONE", 85, 54, 40);
  dado(cabecalho, "UF", 130, 54, 10);
  rotulo(cabecalho, "ppLabelSaida", "Saída", 0, 60, 14);
  dado(cabecalho, "DATA_SAIDA", 15, 60, 30).DisplayFormat = "dd/mm/yyyy";
  dado(cabecalho, "HORA_SAIDA", 50, 60, 20);
  rotulo(cabecalho, "ppLabelFatura", "Fatura", 0, 68);

  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 70;
  TReportItem& fatura = detalhe.Add(TItemKind::SubReport, "ppSubReportFatura", 0, 0, largura, 0);
  fatura.MasterLinkField = "SEQUENCIAL_NOTA_SAIDA";
  fatura.DetailLinkField = "SEQUENCIAL_NOTA_SAIDA";
  fatura.Report->DataPipeline = pipelinesDoc_[1].get();
  TReportBand& titulo = fatura.Report->DetailBand();
  titulo.Height = 5;
  titulo.AddDBText("ppDBTextNumeroTitulo", "NUMERO_TITULO", 0, 0, 40);
  titulo.AddDBText("ppDBTextVencimento", "DATA_VENCIMENTO", 45, 0, 30).DisplayFormat = "dd/mm/yyyy";
  titulo.AddDBText("ppDBTextValorTitulo", "VALOR", 80, 0, 35).DisplayFormat = "#,##0.00";

  rotulo(detalhe, "ppLabelProdutos", "Dados do Produto", 0, 8);
  TReportItem& produtos =
      detalhe.Add(TItemKind::SubReport, "ppSubReportProdutos", 0, 14, largura, 0);
  produtos.MasterLinkField = "SEQUENCIAL_NOTA_SAIDA";
  produtos.DetailLinkField = "SEQUENCIAL_NOTA_SAIDA";
  produtos.Report->DataPipeline = pipelinesDoc_[2].get();
  TReportBand& item = produtos.Report->DetailBand();
  item.Height = 5;
  item.AddDBText("ppDBTextCodigo", "CODIGO_PRODUTO", 0, 0, 15);
  item.AddDBText("ppDBTextDescricao", "DESCRICAO", 16, 0, 60);
  item.AddDBText("ppDBTextQuantidade", "QUANTIDADE", 77, 0, 18).DisplayFormat = "#,##0.00";
  item.AddDBText("ppDBTextUnidade", "UNIDADE", 96, 0, 10);
  item.AddDBText("ppDBTextPeso", "PESO", 107, 0, 20).DisplayFormat = "#,##0.000";
  item.AddDBText("ppDBTextUnitario", "VALOR_UNITARIO", 128, 0, 20).DisplayFormat = "#,##0.0000";
  item.AddDBText("ppDBTextCst", "CODIGO_SITUACAO_TRIBUTARIA", 149, 0, 10);
  item.AddDBText("ppDBTextAliquota", "ALIQUOTA_ICMS", 160, 0, 10).DisplayFormat = "0.##";
  item.AddDBText("ppDBTextTotalItem", "VALOR_TOTAL", 171, 0, 26).DisplayFormat = "#,##0.00";
  rotulo(detalhe, "ppLabelTotalProdutos", "Valor Total de Produtos", 110, 22, 50);
  dado(detalhe, "TOTAL_PRODUTOS", 161, 22, 36).DisplayFormat = "#,##0.00";

  rotulo(detalhe, "ppLabelTransportador", "Transportador / Volumes Transportados", 0, 30);
  dado(detalhe, "NOME_TRANSPORTADORA", 0, 36, 100);
  rotulo(detalhe, "ppLabelFrete", "Frete por conta", 105, 36, 30);
  detalhe.AddLabel("ppLabelEmitente", "1 - Emitente", 136, 36, 28);
  detalhe.AddLabel("ppLabelDestinatario2", "2 - Destinatário", 136, 41, 32);
  dado(detalhe, "TIPO_FRETE", 170, 36, 8);
  rotulo(detalhe, "ppLabelPlaca", "Placa", 0, 46, 14);
  dado(detalhe, "PLACA_VEICULO", 15, 46, 25);
  dado(detalhe, "UF_PLACA", 45, 46, 10);
  dado(detalhe, "CNPJ_TRANSPORTADORA", 60, 46, 50);
  dado(detalhe, "ENDERECO_TRANSPORTADORA", 0, 51, 100);
  dado(detalhe, "CIDADE_TRANSPORTADORA", 105, 51, 50);
  dado(detalhe, "UF_TRANSPORTADORA", 160, 51, 10);
  dado(detalhe, "IE_TRANSPORTADORA", 175, 51, 22);
  dado(detalhe, "QUANTIDADE_VOLUMES", 0, 57, 20).DisplayFormat = "0";
  dado(detalhe, "ESPECIE_VOLUMES", 25, 57, 50);
  dado(detalhe, "MARCA", 80, 57, 40);
  dado(detalhe, "PESO_BRUTO", 125, 57, 35).DisplayFormat = "#,##0.000";
  dado(detalhe, "PESO_LIQUIDO", 162, 57, 35).DisplayFormat = "#,##0.000";
}

void TF_Nota_Faturada::ImprimeDocSemValidade() {
  for (TQuery* q : {Q_Doc, Q_Tit, Q_Item}) {
    q->Close();
    q->Open();
  }
  try {
    VisualizaRelatorio(*ppReport_Doc);
  } catch (...) {
    for (TQuery* q : {Q_Doc, Q_Tit, Q_Item}) q->Close();
    throw;
  }
  for (TQuery* q : {Q_Doc, Q_Tit, Q_Item}) q->Close();
  auto marca = NovaQuery(kMarcaImpressas);
  marca->ExecSQL();
}

}  // namespace vorta
