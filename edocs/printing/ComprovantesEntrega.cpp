/*
 * Builds two reports once, the delivery receipt and the list of receipt stubs, and runs them for
 * the notes selected on the console. A click checks the selection, asks what to print and calls
 * the two print methods. The receipt is driven by vias_, a table in memory with one row per
 * printed copy; the handlers on its group, detail and summary reload the queries as the report
 * moves through it. Key 1 of CLAUSULA_IN limits the notes. Key 13 serves twice, first for the
 * printed orders and then for the stubs' notes, so it is cleared between the two and their order
 * matters.
 */
#include "edocs/printing/ComprovantesEntrega.h"

#include <string>

#include "edocs/console/U_eDoc.h"
#include "edocs/printing/U_eDoc_Impressao_Comprovantes.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/office/BarCode.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// One row per page of each selected note: rows numbered per note, `linhas`
// item rows a page.
const char* const kComprovanteQuebra = R"sql(
SELECT ID_NOTA_FISCAL, QUEBRA, QUEBRA_FINAL,
       QUEBRA * :LINHAS - (:LINHAS - 1) INICIO_SELECAO, QUEBRA * :LINHAS FIM_SELECAO
  FROM (SELECT DISTINCT ID_NOTA_FISCAL, TRUNC((LINHA + :LINHAS - 1) / :LINHAS) QUEBRA,
               TRUNC((TOTAL + :LINHAS - 1) / :LINHAS) QUEBRA_FINAL
          FROM (SELECT I.ID_NOTA_FISCAL,
                       ROW_NUMBER() OVER (PARTITION BY I.ID_NOTA_FISCAL
                                          ORDER BY I.GRUPO, I.ORDEM_ITEM, I.ORDEM_SUBITEM) LINHA,
                       COUNT(*) OVER (PARTITION BY I.ID_NOTA_FISCAL) TOTAL
                  FROM VORTA_NFE.VW_ITEM_COMPROVANTE I
                 WHERE I.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM VORTA.CLAUSULA_IN C
                                             WHERE C.CHAVE = 1)))
 ORDER BY ID_NOTA_FISCAL, QUEBRA
)sql";

// The item rows INICIO to FIM of a note; meat is priced by the kilo, and the
// retained ICMS-ST is part of what the customer pays.
const char* const kComprovante = R"sql(
SELECT LINHA, CODIGO_PRODUTO, DESCRICAO, VOLUMES, PESO, UNIDADE, VALOR_UNITARIO, VALOR_ICMS_ST,
       VALOR_TOTAL, 1 ITENS
  FROM (SELECT ROW_NUMBER() OVER (ORDER BY I.GRUPO, I.ORDEM_ITEM, I.ORDEM_SUBITEM) LINHA,
               I.CODIGO_PRODUTO, I.DESCRICAO, I.VOLUMES, I.PESO, I.UNIDADE, I.VALOR_UNITARIO,
               I.VALOR_ICMS_ST,
               ROUND(NVL(DECODE(I.UNIDADE, 'KG', I.PESO, I.VOLUMES), 0) * NVL(I.VALOR_UNITARIO, 0)
                     + I.VALOR_ICMS_ST, 2) VALOR_TOTAL
          FROM VORTA_NFE.VW_ITEM_COMPROVANTE I
         WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL)
 WHERE LINHA BETWEEN :INICIO AND :FIM
 ORDER BY LINHA
)sql";

// A note's titles are reached through its NOTA_SAIDA row and can be several; earliest due date
// first.
const char* const kComprovanteTitulos = R"sql(
SELECT T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.RELACIONAMENTO_TITULO_RECEBER RT,
       VORTA_FIN.TITULO_RECEBER T
 WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND RT.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA
   AND T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER
 ORDER BY T.DATA_VENCIMENTO, T.NUMERO_TITULO
)sql";

// The note's heading, totals and the receipt's text; the receipt spells the
// amount whole, however large the load. The driver is the shipment's
// employee; a name typed on the shipment serves one who is not.
const char* const kComprovanteTotal = R"sql(
SELECT V.ID_NOTA, V.SEQUENCIAL_PEDIDO, E.CODIGO_EMPRESA CODIGO_EMITENTE, E.RAZAO_SOCIAL NOME_EMPRESA,
       V.ESPECIE || ' ' || V.NUMERO_DOCUMENTO DOCUMENTO, EN.CNPJ_CPF CNPJ_CLIENTE,
       EN.CODIGO_ENTIDADE || ' - ' || EN.NOME CLIENTE, EN.NOME NOME_CLIENTE,
       NVL(EN.NOME_FANTASIA, EN.FANTASIA) FANTASIA, EN.ENDERECO || ', ' || EN.NUMERO ENDERECO,
       'CEP ' || EN.CEP || ' - ' || EN.BAIRRO || ' - ' || EN.CIDADE || ' - ' || EN.UF LINHA_CEP,
       'Fone:' || NVL((SELECT LISTAGG(T.NUMERO, ' / ') WITHIN GROUP (ORDER BY T.TIPO DESC, T.ID_ENTIDADE_TELEFONE)
                          FROM VORTA_VEN.ENTIDADE_TELEFONE T
                         WHERE T.ID_ENTIDADE = EN.ID_ENTIDADE AND T.TIPO IN ('PR', 'CO')),
                       EN.TELEFONE || NVL2(EN.TELEFONE, NVL2(EN.CELULAR, ' / ', ''), '') || EN.CELULAR) FONE, V.DATA_EMISSAO, PD.NUMERO_PEDIDO PEDIDO,
       CP.DESCRICAO CATEGORIA, RP.CODIGO_REPRESENTANTE || ' - ' || RP.RAZAO_SOCIAL AGENTE,
       EC.DESCRICAO COBRANCA, CPG.DESCRICAO CONDICAO, PD.ORDEM_CARREGAMENTO,
       R.CODIGO_MOTORISTA || ' - ' || NVL(MOT.NOME, R.NOME_MOTORISTA) MOTORISTA, RV.NOME REGIAO,
       R.PLACA_VEICULO PLACA, V.SEQUENCIAL_ROMANEIO ROMANEIO,
       T.ITENS, T.VOLUMES, T.PESO, T.VALOR_TOTAL,
       'Recebemos de ' || EN.NOME || ' (' || EN.CNPJ_CPF || ') a importância de ' || 'R$ ' ||
       REPLACE(REPLACE(REPLACE(TO_CHAR(T.VALOR_TOTAL, 'FM999,999,999,990.00'), ',', '#'), '.',
                       ','), '#', '.') DADOS_RECIBO
  FROM VORTA_NFE.VW_NFE2 V, VORTA_FIS.EMPRESA E, VORTA_VEN.ENTIDADE EN, VORTA_VEN.PEDIDO PD,
       VORTA_VEN.CATEGORIA_PEDIDO CP, VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.ESPECIE_COBRANCA EC,
       VORTA_VEN.CONDICAO_PAGAMENTO CPG, VORTA_VEN.ROMANEIO R, VORTA_FIN.REGIAO_VENDA RV,
       VORTA_RH.FUNCIONARIO MOT,
       (SELECT COUNT(*) ITENS, SUM(I.VOLUMES) VOLUMES, SUM(I.PESO) PESO,
               SUM(ROUND(NVL(DECODE(I.UNIDADE, 'KG', I.PESO, I.VOLUMES), 0)
                         * NVL(I.VALOR_UNITARIO, 0) + I.VALOR_ICMS_ST, 2)) VALOR_TOTAL
          FROM VORTA_NFE.VW_ITEM_COMPROVANTE I
         WHERE I.ID_NOTA_FISCAL = :ID_NOTA_FISCAL) T
 WHERE V.ID_NOTA = :ID_NOTA_FISCAL
   AND E.CODIGO_EMPRESA (+) = V.CODIGO_EMPRESA
   AND EN.ID_ENTIDADE (+) = V.ID_ENTIDADE_DEST
   AND PD.SEQUENCIAL_PEDIDO (+) = V.SEQUENCIAL_PEDIDO
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO (+) = V.CATEGORIA
   AND RP.CODIGO_REPRESENTANTE (+) = PD.CODIGO_REPRESENTANTE
   AND EC.ID_ESPECIE_COBRANCA (+) = PD.ID_ESPECIE_COBRANCA
   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = PD.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND R.SEQUENCIAL_ROMANEIO (+) = V.SEQUENCIAL_ROMANEIO
   AND RV.SEQUENCIAL_REGIAO_VENDA (+) = R.SEQUENCIAL_REGIAO_VENDA
   AND MOT.CODIGO_FUNCIONARIO (+) = R.CODIGO_MOTORISTA
)sql";

// The boxes of the printed receipts' orders (key 13) with the slaughter each
// came from, for companies that print traceability on the receipt.
const char* const kComprovanteRastreabilidade = R"sql(
SELECT RA.ESPECIE, RA.SEQUENCIA_ABATE, RA.DATA_ABATE, L.QUANTIDADE,
       NVL(PR.DESCRICAO_FATURAMENTO, PR.DESCRICAO) PRODUTO, L.PESO, IP.VALOR_UNITARIO,
       ROUND(L.PESO * IP.VALOR_UNITARIO, 2) VALOR, EN.NOME CLIENTE, EN.ENDERECO, EN.CIDADE,
       EN.BAIRRO, EN.CNPJ_CPF, CPG.DESCRICAO CONDICAO, PD.NUMERO_PEDIDO PEDIDO,
       NS.ESPECIE || ' ' || NS.NOTA_SAIDA DOCUMENTO, NS.DATA_EMISSAO
  FROM VORTA_VEN.PEDIDO PD, VORTA_VEN.ITEM_PEDIDO IP, VORTA_VEN.ITEM_PEDIDO_LOTE L,
       VORTA_PEC.REGISTRO_ABATE RA, VORTA_VEN.PRODUTO PR, VORTA_FIN.CLIENTE CL,
       VORTA_VEN.ENTIDADE EN, VORTA_VEN.CONDICAO_PAGAMENTO CPG, VORTA_MAT.NOTA_SAIDA NS,
       VORTA_VEN.PARAMETROS PA
 WHERE PD.SEQUENCIAL_PEDIDO IN (SELECT C.NUMERO FROM VORTA.CLAUSULA_IN C WHERE C.CHAVE = 13)
   AND PA.CODIGO_EMPRESA = PD.CODIGO_EMPRESA
   AND NVL(PA.IMP_RASTREAB_COMPROV_ENTREGA, 0) = 1
   AND IP.SEQUENCIAL_PEDIDO = PD.SEQUENCIAL_PEDIDO
   AND L.SEQUENCIAL_ITEM_PEDIDO = IP.SEQUENCIAL_ITEM_PEDIDO
   AND RA.ID_REGISTRO_ABATE = L.ID_REGISTRO_ABATE
   AND PR.SEQUENCIAL_PRODUTO (+) = L.SEQUENCIAL_PRODUTO
   AND CL.CODIGO_CLIENTE = PD.CODIGO_CLIENTE
   AND EN.ID_ENTIDADE = CL.ID_ENTIDADE
   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = PD.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND NS.SEQUENCIAL_PEDIDO (+) = PD.SEQUENCIAL_PEDIDO
 ORDER BY EN.NOME, RA.SEQUENCIA_ABATE
)sql";

// The NF-e of key 13 of the companies the user may see, by shipment: a note
// of automatic invoicing goes with its order's shipment, any other with the
// shipment written on the note. An NF-e is a note of model 55, whatever
// species the invoicing gave it ("NF" for the shipments' notes).
const char* const kCanhotos = R"sql(
SELECT EN.CNPJ_CPF CNPJ, EN.NOME NOME_CLIENTE, V.NUMERO_DOCUMENTO, V.SERIE, V.DATA_EMISSAO,
       V.VALOR_TOTAL, R.PLACA_VEICULO PLACA,
       NVL(DECODE(V.ORIGEM, 'A', PD.SEQUENCIAL_ROMANEIO, V.SEQUENCIAL_ROMANEIO), 0)
         SEQUENCIAL_ROMANEIO,
       NF.SITUACAO, NF.CHAVE_ACESSO CODIGO_BARRAS, E.RAZAO_SOCIAL NOME_EMPRESA,
       RP.CODIGO_REPRESENTANTE || ' - ' || RP.RAZAO_SOCIAL AGENTE, PD.NUMERO_PEDIDO PEDIDO,
       EC.DESCRICAO COBRANCA, 'SÉRIE : ' || V.SERIE SERIE_TEXTO,
       'No. ' || V.NUMERO_DOCUMENTO NUMERO_TEXTO, USER USUARIO
  FROM VORTA_NFE.NOTA_FISCAL NF, VORTA_NFE.VW_NFE2 V, VORTA_VEN.ENTIDADE EN,
       VORTA_VEN.PEDIDO PD, VORTA_VEN.ROMANEIO R, VORTA_FIS.EMPRESA E,
       VORTA_FIN.REPRESENTANTE RP, VORTA_FIN.ESPECIE_COBRANCA EC
 WHERE NF.ID_NOTA_FISCAL IN (SELECT C.NUMERO FROM VORTA.CLAUSULA_IN C WHERE C.CHAVE = 13)
   AND V.ID_NOTA = NF.ID_NOTA_FISCAL
   AND NVL(NF.MODELO, '55') = '55'
   AND V.CODIGO_EMPRESA IN (SELECT P.CODIGO_EMPRESA FROM VORTA.EMPRESAS_PERMITIDAS P)
   AND EN.ID_ENTIDADE (+) = V.ID_ENTIDADE_DEST
   AND PD.SEQUENCIAL_PEDIDO (+) = V.SEQUENCIAL_PEDIDO
   AND R.SEQUENCIAL_ROMANEIO (+) = DECODE(V.ORIGEM, 'A', PD.SEQUENCIAL_ROMANEIO,
                                          V.SEQUENCIAL_ROMANEIO)
   AND E.CODIGO_EMPRESA (+) = V.CODIGO_EMPRESA
   AND RP.CODIGO_REPRESENTANTE (+) = PD.CODIGO_REPRESENTANTE
   AND EC.ID_ESPECIE_COBRANCA (+) = PD.ID_ESPECIE_COBRANCA
 ORDER BY NVL(DECODE(V.ORIGEM, 'A', PD.SEQUENCIAL_ROMANEIO, V.SEQUENCIAL_ROMANEIO), 0),
          V.DATA_EMISSAO, V.NUMERO_DOCUMENTO
)sql";

// Reads the flag from the category of the note's order. No row means that no category was found,
// which geraDocSemValidadeFiscal takes as no.
const char* const kGeraDocSemValidadeFiscal = R"sql(
SELECT NVL(CP.GERA_DOC_SEM_VALIDADE_FISCAL, 0) GERA_DOC_SEM_VALIDADE_FISCAL
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.CATEGORIA_PEDIDO CP
 WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND CP.SEQUENCIAL_CATEGORIA_PEDIDO = NS.SEQUENCIAL_CATEGORIA_PEDIDO
)sql";

// MAX makes this return exactly one row even if nothing matches, so the caller may read the first
// field without a test. One company with the flag set is enough to give 1 for the whole print.
const char* const kImprimeRecibo = R"sql(
SELECT NVL(MAX(PA.IMPRIME_RECIBO_PGTO_ENTREGA), 0) IMPRIME_RECIBO_PGTO_ENTREGA
  FROM VORTA_VEN.PARAMETROS PA, VORTA_NFE.NOTA_FISCAL NF, VORTA.CLAUSULA_IN C
 WHERE C.CHAVE = 1
   AND NF.ID_NOTA_FISCAL = C.NUMERO
   AND PA.CODIGO_EMPRESA = NF.CODIGO_EMPRESA
)sql";

// Money shows two decimals and weight, below, three, both with the thousands grouped.
const char* const kDinheiro = "#,##0.00";
const char* const kPeso = "#,##0.000";

// The item rows of a page are printed in a fixed height so that both copies
// of a page take the same room whatever the number of lines. The column
// heads sit under the shipment and plate line (y 39), clear of it.
constexpr double kTopoItens = 48, kAlturaItem = 4.2, kLinhasPagina = 13;
// The footer of each copy starts at 48 + 13 * 4.2 + 1 = 103.6, one unit under the last possible
// item row. The 13 must match the number of lines btnComprovanteClick passes to
// imprimeComprovante, or the items would run into the totals.
constexpr double kTopoRodapeVia = kTopoItens + kLinhasPagina * kAlturaItem + 1;

}  // namespace

// The order of the steps counts: each pipeline is built on a query, and the two layout methods
// store pointers to the pipelines.
TComprovantesEntrega::TComprovantesEntrega(TF_eDoc& console) : c_(console) {
  Q_ComprovanteQuebra = QueryDaTela(&c_, "Q_ComprovanteQuebra", kComprovanteQuebra);
  Q_Comprovante = QueryDaTela(&c_, "Q_Comprovante", kComprovante);
  Q_ComprovanteTitulos = QueryDaTela(&c_, "Q_ComprovanteTitulos", kComprovanteTitulos);
  Q_ComprovanteTotal = QueryDaTela(&c_, "Q_ComprovanteTotal", kComprovanteTotal);
  Q_ComprovanteRastreabilidade =
      QueryDaTela(&c_, "Q_ComprovanteRastreabilidade", kComprovanteRastreabilidade);
  Q_Canhotos = QueryDaTela(&c_, "Q_Canhotos", kCanhotos);
  // Starts empty, only to give criaComprovante a pipeline to attach. imprimeComprovante puts a new
  // one with the same columns in its place.
  vias_ = std::make_unique<TMemoryPipeline>(std::vector<std::string>{
      "ID_NOTA_FISCAL", "QUEBRA", "QUEBRA_FINAL", "INICIO_SELECAO", "FIM_SELECAO", "VIA"});
  ppItens_ = std::make_unique<TDataSetPipeline>(*Q_Comprovante);
  ppTitulos_ = std::make_unique<TDataSetPipeline>(*Q_ComprovanteTitulos);
  ppTotal_ = std::make_unique<TDataSetPipeline>(*Q_ComprovanteTotal);
  ppRastreabilidade_ = std::make_unique<TDataSetPipeline>(*Q_ComprovanteRastreabilidade);
  ppCanhotos_ = std::make_unique<TDataSetPipeline>(*Q_Canhotos);
  criaComprovante();
  criaCanhotos();
}

TComprovantesEntrega::~TComprovantesEntrega() = default;

// Lays out the receipt once; each print reuses it. The report runs over vias_, so an item that
// shows note, item or title data must be given its own pipeline. The pointers kept to single items
// belong to the report and last as long as ppComprovante.
void TComprovantesEntrega::criaComprovante() {
  ppComprovante = std::make_unique<TBandedReport>();
  TBandedReport& r = *ppComprovante;
  r.Title = "Comprovante de Entrega";
  r.DataPipeline = vias_.get();
  r.ShowPrintDialog = false;

  // Each note starts a sheet of its own, and its totals are read once the
  // previous note's last sheet is done: the sheet's "RECIBO" is printed when
  // the sheet is left, and must still be the receipt of the note on it.
  TReportGroup& nota = r.AddGroup("ID_NOTA_FISCAL");
  nota.NewPage = true;
  // With no height the header prints nothing; it exists for its handler, which loads the totals
  // and titles before the note's first copy.
  nota.Header->Height = 0;
  nota.Header->BeforePrint = [this] { ppGroupHeaderNotaBeforePrint(); };
  nota.Footer->Height = 0;

  TReportBand& d = r.DetailBand();
  // Two bands of 128 and the page footer of 16 take 272 units of the sheet's height, so extra
  // height here counts twice.
  d.Height = 128;  // two copies a sheet
  d.BeforePrint = [this] { ppDetailBand8BeforePrint(); };
  // Adds a field of the note's totals query. The pipeline is set on each item because the band's
  // own, vias_, has none of these columns.
  auto campo = [&](const char* nome, const char* fld, double x, double y, double w,
                   const char* formato = "") -> TReportItem& {
    TReportItem& it = d.AddDBText(nome, fld, x, y, w, 4);
    it.DataPipeline = ppTotal_.get();
    it.DisplayFormat = formato;
    it.Font.Size = 8;
    return it;
  };
  auto rotulo = [&](const char* nome, const char* texto, double x, double y) -> TReportItem& {
    TReportItem& it = d.AddLabel(nome, texto, x, y, 0, 4);
    it.Font.Size = 8;
    return it;
  };
  TReportItem& titulo = d.AddLabel("lblTitulo", "Comprovante de Entrega", 0, 0, 80, 6);
  titulo.Font.Bold = true;
  titulo.Font.Size = 12;
  // This caption and the page number are empty here, as they change with each copy;
  // ppDetailBand8BeforePrint fills them in.
  lblVia_ = &rotulo("lblVia", "", 120, 0);
  lblPagina_ = &rotulo("lblPagina", "", 170, 0);
  campo("txtDocumento", "DOCUMENTO", 0, 7, 40);
  rotulo("lblEmitente", "Emitente:", 45, 7);
  campo("txtEmitente", "CODIGO_EMITENTE", 60, 7, 15);
  campo("txtEmpresa", "NOME_EMPRESA", 75, 7, 120);
  rotulo("lblCnpj", "CNPJ/CPF:", 0, 11);
  campo("txtCnpj", "CNPJ_CLIENTE", 17, 11, 40);
  campo("txtCliente", "CLIENTE", 60, 11, 135);
  campo("txtFantasia", "FANTASIA", 0, 15, 95);
  campo("txtEndereco", "ENDERECO", 0, 19, 95);
  campo("txtCep", "LINHA_CEP", 0, 23, 120);
  campo("txtFone", "FONE", 125, 23, 70);
  rotulo("lblEmissao", "Emissão:", 0, 27);
  campo("txtEmissao", "DATA_EMISSAO", 15, 27, 25, "dd/mm/yyyy");
  rotulo("lblPedido", "Pedido:", 45, 27);
  campo("txtPedido", "PEDIDO", 58, 27, 25);
  rotulo("lblCategoria", "Categoria:", 85, 27);
  campo("txtCategoria", "CATEGORIA", 102, 27, 90);
  rotulo("lblAgente", "Agente:", 0, 31);
  campo("txtAgente", "AGENTE", 15, 31, 80);
  rotulo("lblOrdem", "Ordem Embarque/Entrega:", 100, 31);
  campo("txtOrdem", "ORDEM_CARREGAMENTO", 140, 31, 20);
  rotulo("lblMotorista", "Motorista:", 0, 35);
  campo("txtMotorista", "MOTORISTA", 17, 35, 80);
  rotulo("lblRegiao", "Região:", 100, 35);
  campo("txtRegiao", "REGIAO", 113, 35, 80);
  rotulo("lblRomaneio", "Romaneio:", 0, 39);
  campo("txtRomaneio", "ROMANEIO", 17, 39, 25);
  rotulo("lblPlaca", "Placa:", 45, 39);
  campo("txtPlaca", "PLACA", 57, 39, 25);
  // One column of a table: heading, field, position, width and number format. The traceability
  // table further down uses it too.
  struct Coluna {
    const char* titulo;
    const char* campo;
    double x, largura;
    const char* formato;
  };
  const Coluna colunas[] = {{"Produto", "CODIGO_PRODUTO", 0, 15, ""},
                            {"Descrição", "DESCRICAO", 16, 58, ""},
                            {"Qtde", "VOLUMES", 75, 15, "#,##0"},
                            {"Peso", "PESO", 91, 20, kPeso},
                            {"Und.", "UNIDADE", 112, 9, ""},
                            {"Unitário", "VALOR_UNITARIO", 122, 20, kDinheiro},
                            {"Total", "VALOR_TOTAL", 143, 22, kDinheiro},
                            {"ICMS ST", "VALOR_ICMS_ST", 166, 22, kDinheiro}};
  // Thirteen rows of 4.2 take 54.6, so a full page of items ends at 102.6. The subreport reads
  // Q_Comprovante, which the detail handler narrows to the rows of the current page.
  TReportItem& sub = d.Add(TItemKind::SubReport, "SubReport1Via", 0, kTopoItens, 195, 0);
  sub.Report->DataPipeline = ppItens_.get();
  sub.Report->DetailBand().Height = kAlturaItem;
  for (const Coluna& c : colunas) {
    // The headings sit at 48 - 5 = 43, just where the shipment and plate line ends (39 + 4). They
    // belong to the band and not to the subreport, so each copy shows them once.
    TReportItem& cabeca = rotulo(c.titulo, c.titulo, c.x, kTopoItens - 5);
    cabeca.Font.Bold = true;
    TReportItem& it = sub.Report->DetailBand().AddDBText(std::string("txtItem") + c.campo, c.campo,
                                                         c.x, 0, c.largura, 4);
    it.DisplayFormat = c.formato;
    it.Font.Size = 8;
    // Only the numeric columns carry a format, so its presence decides the right alignment; a text
    // column must keep "".
    if (*c.formato) it.Alignment = TReportAlignment::Right;
  }
  // Totals on a note's last page; a dotted filler on the others.
  lblPontilhado_ = &rotulo("lblPontilhado", "...............", 0, kTopoRodapeVia);
  // These five items are shown or hidden together, in turn with the dotted filler at the same
  // height. They read the totals query, so "Itens" counts the whole note and not the rows of the
  // last page.
  totais_ = {&rotulo("lblItens", "Itens", 0, kTopoRodapeVia),
             &campo("txtItens", "ITENS", 10, kTopoRodapeVia, 10),
             &campo("txtVolumes", "VOLUMES", 75, kTopoRodapeVia, 15, "#,##0"),
             &campo("txtPeso", "PESO", 91, kTopoRodapeVia, 20, kPeso),
             &campo("txtValor", "VALOR_TOTAL", 143, kTopoRodapeVia, 22, kDinheiro)};
  // 103.6 + 5 = 108.6; the titles on the left and the commercial conditions on the right both hang
  // from this line.
  const double y = kTopoRodapeVia + 5;
  rotulo("lblVencimentos", "Vencimentos", 0, y);
  // Its width of 90 keeps the list of titles clear of the conditions, which start at 100.
  TReportItem& titulos = d.Add(TItemKind::SubReport, "SubReportTitulos", 0, y + 4, 90, 0);
  titulos.Report->DataPipeline = ppTitulos_.get();
  titulos.Report->DetailBand().Height = 4;
  titulos.Report->DetailBand().AddDBText("txtTitulo", "NUMERO_TITULO", 0, 0, 30, 4).Font.Size = 8;
  titulos.Report->DetailBand()
      .AddDBText("txtVencimento", "DATA_VENCIMENTO", 32, 0, 20, 4)
      .DisplayFormat = "dd/mm/yyyy";
  titulos.Report->DetailBand().AddLabel("lblRS", "R$", 55, 0, 6, 4);
  titulos.Report->DetailBand().AddDBText("txtValorTitulo", "VALOR", 62, 0, 25, 4).DisplayFormat =
      kDinheiro;
  rotulo("lblCondicoes", "Condições Comerciais", 100, y);
  rotulo("lblCobranca", "Espécie de Cobrança:", 100, y + 4);
  campo("txtCobranca", "COBRANCA", 135, y + 4, 60);
  rotulo("lblCondicao", "Condição Pagto:", 100, y + 8);
  campo("txtCondicao", "CONDICAO", 135, y + 8, 60);
  // Measured from the bottom of the band: 128 - 6 = 122, with the captions from 123 to 127. A
  // change of the band's height moves the signatures along.
  const double assinatura = d.Height - 6;
  for (auto [nome, texto, x] :
       {std::tuple{"lblTransportadora", "Transportadora/Entregador", 0.0},
        std::tuple{"lblAssinaCliente", "Cliente", 75.0}, std::tuple{"lblData", "Data", 150.0}}) {
    d.AddLine(std::string(nome) + "Linha", x, assinatura, 60);
    rotulo(nome, texto, x, assinatura + 1);
  }

  // "RECIBO": the clerk collects the payment on delivery against it.
  TReportBand& rodape = r.PageFooterBand();
  rodape.Height = 16;
  rodape.AddLabel("lblRecibo", "RECIBO", 0, 0, 30, 5).Font.Bold = true;
  for (auto [nome, fld, x, yy] : {std::tuple{"txtReciboEmpresa", "NOME_EMPRESA", 35.0, 0.0},
                                  std::tuple{"txtReciboDocumento", "DOCUMENTO", 150.0, 0.0},
                                  std::tuple{"txtReciboTexto", "DADOS_RECIBO", 0.0, 6.0}}) {
    // Like the items of the detail, the receipt reads the totals query; it shows the note that
    // query holds at the moment the footer is printed.
    TReportItem& it = rodape.AddDBText(nome, fld, x, yy, 160, 5);
    it.DataPipeline = ppTotal_.get();
  }
  rodape.AddLabel("lblReciboEmissao", "Emissão:", 0, 11, 15, 5);
  rodape.AddDBText("txtReciboEmissao", "DATA_EMISSAO", 16, 11, 25, 5).DataPipeline = ppTotal_.get();
  rodape.FindItem("txtReciboEmissao")->DisplayFormat = "dd/mm/yyyy";
  rodape.AddLabel("lblReciboPedido", "Pedido:", 45, 11, 15, 5);
  rodape.AddDBText("txtReciboPedido", "PEDIDO", 60, 11, 25, 5).DataPipeline = ppTotal_.get();
  rodape.AddLabel("lblReciboData", "Data", 150, 11, 20, 5);

  // The traceability pages of the printed orders, one group per customer.
  TReportBand& sumario = r.SummaryBand();
  // The summary comes after the last copy, when the orders of all the printed notes have been
  // gathered, and starts on a page of its own.
  sumario.NewPage = true;
  sumario.Height = 1;
  // The handler may hide this very band, so it is hooked to the event before generation and not to
  // the one before printing.
  sumario.BeforeGenerate = [this] { ppSummaryBand5BeforePrint(); };
  TReportItem& rastro = sumario.Add(TItemKind::SubReport, "SubReportRastreabilidade", 0, 0, 195, 0);
  TBandedReport& rr = *rastro.Report;
  rr.DataPipeline = ppRastreabilidade_.get();
  // A group breaks whenever the value changes, so it depends on the query being ordered by the
  // customer's name; another first sort key would scatter a customer over several pages.
  TReportGroup& g = rr.AddGroup("CLIENTE");
  g.NewPage = true;
  g.Header->Height = 40;
  // Runs at print time, when the image pointer, set just below, is already there.
  g.Header->BeforePrint = [this] {
    carregaLogotipo(logoRastreabilidade_, logoRastreabilidadeCarregado_);
  };
  logoRastreabilidade_ = &g.Header->Add(TItemKind::Image, "ppImageRastreabilidade", 0, 0, 30, 15);
  g.Header
      ->AddLabel("lblTituloRastreabilidade", "Comprovante de entrega de mercadorias", 35, 0, 120, 6)
      .Font.Bold = true;
  g.Header->AddLabel("lblViaRastreabilidade", "1a. Via", 170, 0, 20, 5);
  // Running height of the heading lines: 16, 21, 26 and 32. The column heads at 32 end at 36,
  // inside the header's 40.
  double yy = 16;
  for (auto [fld, x] : {std::pair{"CLIENTE", 0.0}, std::pair{"CNPJ_CPF", 120.0}}) {
    g.Header->AddDBText(std::string("txtR") + fld, fld, x, yy, 110, 4);
  }
  yy += 5;
  for (auto [fld, x] :
       {std::pair{"ENDERECO", 0.0}, std::pair{"BAIRRO", 80.0}, std::pair{"CIDADE", 130.0}})
    g.Header->AddDBText(std::string("txtR") + fld, fld, x, yy, 60, 4);
  yy += 5;
  g.Header->AddDBText("txtRDATA_EMISSAO", "DATA_EMISSAO", 0, yy, 25, 4).DisplayFormat =
      "dd/mm/yyyy";
  g.Header->AddDBText("txtRCONDICAO", "CONDICAO", 30, yy, 60, 4);
  g.Header->AddDBText("txtRDOCUMENTO", "DOCUMENTO", 100, yy, 60, 4);
  yy += 6;
  const Coluna colunasRastro[] = {{"Especie", "ESPECIE", 0, 30, ""},
                                  {"Cab.", "SEQUENCIA_ABATE", 31, 15, "0"},
                                  {"Data Abate", "DATA_ABATE", 47, 22, "dd/mm/yyyy"},
                                  {"Qtde", "QUANTIDADE", 70, 15, "#,##0"},
                                  {"Peso", "PESO", 86, 22, kPeso},
                                  {"Valor", "VALOR_UNITARIO", 109, 22, kDinheiro},
                                  {"Total", "VALOR", 132, 25, kDinheiro}};
  rr.DetailBand().Height = 4;
  for (const Coluna& c : colunasRastro) {
    // Headings go in the group header and fields in the detail row, both at the same x, so that
    // each column lines up.
    g.Header->AddLabel(std::string("lblR") + c.campo, c.titulo, c.x, yy, c.largura, 4).Font.Bold =
        true;
    TReportItem& it =
        rr.DetailBand().AddDBText(std::string("txtR") + c.campo, c.campo, c.x, 0, c.largura, 4);
    it.DisplayFormat = c.formato;
  }
}

// Lays out the stub list: a logo and title, a heading per shipment, and one framed stub per note
// with its bar code and boxes for date and signature. The main pipeline is the stub query itself,
// so the fields need none of their own.
void TComprovantesEntrega::criaCanhotos() {
  ppCanhotos = std::make_unique<TBandedReport>();
  TBandedReport& r = *ppCanhotos;
  r.Title = "Relação de Canhotos";
  r.DataPipeline = ppCanhotos_.get();
  r.ShowPrintDialog = false;
  TReportBand& titulo = r.TitleBand();
  titulo.Height = 16;
  titulo.BeforePrint = [this] { carregaLogotipo(logoCanhotos_, logoCanhotosCarregado_); };
  logoCanhotos_ = &titulo.Add(TItemKind::Image, "ppImageCanhotos", 0, 0, 30, 14);
  titulo.AddLabel("lblRelacaoCanhotos", "Relação de Canhotos", 40, 4, 120, 7).Font.Bold = true;
  // kCanhotos sorts by this same value first, which keeps the notes of one shipment together.
  // Notes without a shipment carry 0 and come first as one group.
  TReportGroup& g = r.AddGroup("SEQUENCIAL_ROMANEIO");
  g.Header->Height = 7;
  g.Header->AddLabel("lblRomaneio", "Romaneio:", 0, 1, 20, 5).Font.Bold = true;
  g.Header->AddDBText("txtRomaneio", "SEQUENCIAL_ROMANEIO", 22, 1, 30, 5);

  TReportBand& d = r.DetailBand();
  d.Height = 34;
  d.BeforePrint = [this] {
    // The bars are emptied before the key is read, so a note without an access key prints none
    // instead of repeating those of the stub before. The item is created further down, but this
    // handler runs only at print time.
    barrasCanhoto_->BarWidths.clear();
    const std::string chave = Q_Canhotos->FieldByName("CODIGO_BARRAS")->AsString();
    if (chave.empty()) return;
    for (const Bar& b : EncodeBarCode(BarCodeKind::Code128, chave).Bars())
      barrasCanhoto_->BarWidths.push_back(b.modules);
  };
  d.Add(TItemKind::Shape, "shpCanhoto", 0, 0, 195, 32);
  d.AddDBText("txtCliente", "NOME_CLIENTE", 2, 1, 120, 5).Font.Bold = true;
  d.AddLabel("lblNFe", "NF-e", 150, 1, 15, 5).Font.Bold = true;
  d.AddDBText("txtSerie", "SERIE_TEXTO", 150, 6, 40, 5);
  d.AddDBText("txtNumero", "NUMERO_TEXTO", 150, 11, 40, 5);
  barrasCanhoto_ = &d.Add(TItemKind::Bars, "ppBarCode", 2, 7, 0, 9);
  // Each width in BarWidths counts modules, so a bar of 3 modules is drawn 0.75 wide.
  barrasCanhoto_->ModuleWidth = 0.25;
  struct Campo {
    const char* rotulo;
    const char* campo;
    double x, y;
  };
  for (const Campo& c : {Campo{"CNPJ:", "CNPJ", 2, 17}, Campo{"PEDIDO:", "PEDIDO", 60, 17},
                         Campo{"AGENTE:", "AGENTE", 100, 17}, Campo{"COBRANÇA:", "COBRANCA", 2, 21},
                         Campo{"R$", "VALOR_TOTAL", 100, 21}}) {
    // The value stands 18 to the right of its label: "CNPJ:" at 2 has its number at 20. Only the
    // total needs a number format.
    d.AddLabel(std::string("lbl") + c.campo, c.rotulo, c.x, c.y, 0, 4).Font.Size = 8;
    TReportItem& it = d.AddDBText(std::string("txt") + c.campo, c.campo, c.x + 18, c.y, 50, 4);
    it.Font.Size = 8;
    if (std::string(c.campo) == "VALOR_TOTAL") it.DisplayFormat = kDinheiro;
  }
  // The two boxes run from 26 to 32, ending on the lower edge of the frame; the band's height of
  // 34 leaves a gap of 2 before the next stub.
  d.Add(TItemKind::Shape, "shpData", 2, 26, 50, 6);
  d.AddLabel("lblDataRecebimento", "DATA DE RECEBIMENTO", 3, 26, 48, 3).Font.Size = 6;
  d.Add(TItemKind::Shape, "shpAssinatura", 55, 26, 138, 6);
  d.AddLabel("lblAssinatura", "IDENTIFICAÇÃO E ASSINATURA DO RECEBEDOR", 56, 26, 130, 3).Font.Size =
      6;

  TReportBand& rodape = r.PageFooterBand();
  rodape.Height = 6;
  rodape.AddLabel("lblSistema", "VORTA - Sistemas Corporativos", 0, 0, 60, 5);
  rodape.AddSystemVar("sysDataHora", TSystemVar::PrintDateTime, 65, 0, 50, 5);
  // USUARIO is the database's USER, delivered with each row of the query.
  rodape.AddDBText("txtUsuario", "USUARIO", 150, 0, 45, 5);
}

void TComprovantesEntrega::carregaLogotipo(TReportItem* imagem, bool& carregado) {
  // Loaded once per console; a logo that cannot be read leaves the image empty.
  if (!imagem->Visible || carregado) return;
  // Set before the attempt and not after it, so that a logo that fails to load is not tried again
  // for every group. Each of the two images has its own flag.
  carregado = true;
  std::unique_ptr<RgbImage> logo = LogotipoEmpresa();
  if (logo) imagem->Picture = *logo;
}

bool TComprovantesEntrega::geraDocSemValidadeFiscal(double IdNotaFiscal) {
  Owned<TQuery> q =
      AbreQuery(kGeraDocSemValidadeFiscal, {{"ID_NOTA_FISCAL", Variant(IdNotaFiscal)}});
  // True only for a note whose category was found with a flag other than 0; a null flag counts as
  // 0.
  return !q->IsEmpty() && ValorOuZero(q->Fields(0)->Value()) != 0;
}

// Checks the whole selection, then opens the dialog and prints what is ticked there. Each refusal
// comes before the first print.
void TComprovantesEntrega::btnComprovanteClick() {
  TQuery& selecao = *c_.selecionarNFe();
  if (selecao.IsEmpty()) Recusa("Nenhum Documento Selecionado para Impressão do Comprovante!");
  std::string semComprovante;
  for (selecao.First(); !selecao.Eof(); selecao.Next()) {
    // A note passes with situation 'A' or 'C', with an emission form other than 1 (a null form
    // reads as 0 and so passes), or with a category that makes documents without fiscal validity.
    // One that meets none of the three is listed.
    const std::string situacao = selecao.FieldByName("SITUACAO")->AsString();
    if (situacao == "A" || situacao == "C") continue;
    if (ValorOuZero(selecao.FieldByName("FORMA_EMISSAO")->Value()) != 1) continue;
    if (geraDocSemValidadeFiscal(selecao.FieldByName("ID_NOTA_FISCAL")->AsFloat())) continue;
    semComprovante +=
        (semComprovante.empty() ? "" : ", ") + selecao.FieldByName("NUMERO_DOCUMENTO")->AsString();
  }
  // Nothing prints while any selected note cannot have its receipt, so the
  // warning names those notes and claims nothing about the others.
  if (!semComprovante.empty())
    Recusa("Os Documentos " + semComprovante +
           " não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!");
  // Empties the key before the receipts, since printing only adds orders to it; what an earlier
  // print left would otherwise bring its boxes into the traceability pages.
  LimpaClausulaIn(13);
  Owned<TF_eDoc_Impressao_Comprovantes> dialogo(
      make<TF_eDoc_Impressao_Comprovantes>(&c_, "F_eDoc_Impressao_Comprovantes"));
  if (dialogo->ShowModal() != mrOk) return;
  // The receipts must come first: their traceability pages read orders under key 13, and
  // imprimirRelacaoCanhotos clears that key and fills it with note ids. The 13 lines here are the
  // ones the item area is measured for.
  if (dialogo->cbxComprovanteEntrega->Checked()) imprimeComprovante(13, dialogo->vVisualiza);
  if (dialogo->cbxRelacaoCanhotos->Checked()) imprimirRelacaoCanhotos(dialogo->vVisualiza);
}

// Splits each note into pages and prints every page as two copies. The notes come from key 1,
// which has to be filled by then.
void TComprovantesEntrega::imprimeComprovante(int linhas, bool Visualiza) {
  Q_ComprovanteQuebra->Close();
  // With 13 lines, a note of 30 items has TRUNC((30 + 12) / 13) = 3 pages. Page 3 covers rows 3 *
  // 13 - 12 = 27 to 39, of which 27 to 30 exist, and the note puts six rows into vias_.
  Q_ComprovanteQuebra->ParamByName("LINHAS").SetValue(Variant(linhas));
  Q_ComprovanteQuebra->Open();
  // Each page of a note prints twice: the customer's copy and the carrier's.
  vias_ = std::make_unique<TMemoryPipeline>(std::vector<std::string>{
      "ID_NOTA_FISCAL", "QUEBRA", "QUEBRA_FINAL", "INICIO_SELECAO", "FIM_SELECAO", "VIA"});
  for (Q_ComprovanteQuebra->First(); !Q_ComprovanteQuebra->Eof(); Q_ComprovanteQuebra->Next())
    for (double via : {1.0, 2.0})
      vias_->AddRow({Q_ComprovanteQuebra->FieldByName("ID_NOTA_FISCAL")->Value(),
                     Q_ComprovanteQuebra->FieldByName("QUEBRA")->Value(),
                     Q_ComprovanteQuebra->FieldByName("QUEBRA_FINAL")->Value(),
                     Q_ComprovanteQuebra->FieldByName("INICIO_SELECAO")->Value(),
                     Q_ComprovanteQuebra->FieldByName("FIM_SELECAO")->Value(), Variant(via)});
  // Read once for the whole print; the summary handler uses it later.
  imprimeRecibo_ = ValorOuZero(AbreQuery(kImprimeRecibo)->Fields(0)->Value()) == 1;
  // The pipeline attached by the constructor or by an earlier print was destroyed when vias_ was
  // replaced above, so the report must be given the new one before it prints.
  ppComprovante->DataPipeline = vias_.get();
  ppComprovante->DeviceType = Visualiza ? "Screen" : "Printer";
  ppComprovante->Print();
}

// Prepares one copy of one page from the current row of vias_. The note's order goes under key 13
// only on page 1 of the first copy, so a note of three pages enters it once and not six times. The
// group handler must have opened the totals query for this note before.
void TComprovantesEntrega::ppDetailBand8BeforePrint() {
  const Variant nota = vias_->FieldValue("ID_NOTA_FISCAL");
  const double quebra = ValorOuZero(vias_->FieldValue("QUEBRA"));
  const double quebraFinal = ValorOuZero(vias_->FieldValue("QUEBRA_FINAL"));
  // The query is opened again for each copy: the subreport has read it to the end in the first,
  // and the second needs the same rows from the start.
  Q_Comprovante->Close();
  Q_Comprovante->ParamByName("ID_NOTA_FISCAL").SetValue(nota);
  Q_Comprovante->ParamByName("INICIO").SetValue(vias_->FieldValue("INICIO_SELECAO"));
  Q_Comprovante->ParamByName("FIM").SetValue(vias_->FieldValue("FIM_SELECAO"));
  Q_Comprovante->Open();
  // The summary handler may have switched the footer off at the end of an earlier print, and the
  // report object is reused.
  ppComprovante->PageFooterBand().Visible = true;
  // The traceability pages read the printed orders here.
  if (ValorOuZero(vias_->FieldValue("VIA")) == 1 && quebra == 1 && !Q_ComprovanteTotal->IsEmpty() &&
      !Q_ComprovanteTotal->FieldByName("SEQUENCIAL_PEDIDO")->IsNull())
    InsereClausulaIn(13, Q_ComprovanteTotal->FieldByName("SEQUENCIAL_PEDIDO")->Value());
  // On page 2 of 3 the filler shows and the totals stay hidden; on page 3 it is the other way
  // round. A note of one page shows its totals at once.
  const bool ultima = quebra == quebraFinal;
  lblPontilhado_->Visible = !ultima;
  for (TReportItem* it : totais_) it->Visible = ultima;
  lblVia_->Caption = ValorOuZero(vias_->FieldValue("VIA")) == 1 ? "1a. Via" : "2a. Via";
  lblPagina_->Caption = "Pag. " + FloatToStr(quebra) + "/" + FloatToStr(quebraFinal);
}

// Runs when vias_ reaches a new note and loads the titles and totals that its copies and its
// receipt share. Opening them per note and not per copy spares repeated queries and keeps the data
// steady until the note's last sheet is done.
void TComprovantesEntrega::ppGroupHeaderNotaBeforePrint() {
  const Variant nota = vias_->FieldValue("ID_NOTA_FISCAL");
  for (TQuery* q : {Q_ComprovanteTitulos, Q_ComprovanteTotal}) {
    q->Close();
    q->ParamByName("ID_NOTA_FISCAL").SetValue(nota);
    q->Open();
  }
}

void TComprovantesEntrega::ppSummaryBand5BeforePrint() {
  // Reads key 13 as the detail handler filled it, so it has to run after the last note. It takes
  // no parameter; closing it first makes the open fetch the rows of this print and not of the one
  // before.
  Q_ComprovanteRastreabilidade->Close();
  Q_ComprovanteRastreabilidade->Open();
  const bool rastreabilidade = !Q_ComprovanteRastreabilidade->IsEmpty();
  // Without any boxes to trace, the band and the new page it would start are left out.
  ppComprovante->SummaryBand().Visible = rastreabilidade;
  ppComprovante->PageFooterBand().Visible = !rastreabilidade && imprimeRecibo_;
}

// Prints the stubs of the notes selected on the console, which must still be open as
// btnComprovanteClick left them.
void TComprovantesEntrega::imprimirRelacaoCanhotos(bool Visualiza) {
  // Key 13 may still hold the orders of the receipts just printed; read as note ids, they would
  // bring in foreign notes.
  LimpaClausulaIn(13);
  TQuery& selecao = *c_.Q_NFeSelecionada;
  for (selecao.First(); !selecao.Eof(); selecao.Next())
    InsereClausulaIn(13, selecao.FieldByName("ID_NOTA_FISCAL")->Value());
  Q_Canhotos->Close();
  Q_Canhotos->Open();
  // The selection can be non-empty and still yield no stub, when its notes are not of model 55 or
  // belong to companies the user may not see. Nothing is printed then, and no message is shown.
  if (Q_Canhotos->IsEmpty()) return;
  ppCanhotos->DeviceType = Visualiza ? "Screen" : "Printer";
  ppCanhotos->Print();
}

}  // namespace vorta
