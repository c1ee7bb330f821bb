// The conference copy of the notes of a run and the web emitter's question.
#include "edocs/nfe_text/U_NFe.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Preview.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/db/Query.h"
#include "platform/os/Shell.h"
#include "platform/report/Banded.h"
#include "platform/report/DataSetPipeline.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The notes of key 2 with their emitter, recipient, totals and carrier.
const char* const kRelatorio = R"sql(
SELECT V.ID_NOTA, V.ID_NOTA ID_NOTA_FISCAL, V.NUMERO_DOCUMENTO, V.SERIE,
       CASE WHEN V.TIPO_DOCUMENTO = 0 THEN 2 ELSE 1 END TIPO_NOTA,
       E.RAZAO_SOCIAL EMITENTE_RAZAO_SOCIAL, E.NOME_FANTASIA EMITENTE_NOME_FANTASIA,
       E.ENDERECO || ', ' || E.NUMERO || ' - ' || E.BAIRRO EMITENTE_ENDERECO,
       E.CEP || ' - ' || E.CIDADE || ' - ' || E.UF EMITENTE_CIDADE,
       'FONE: ' || E.TELEFONE EMITENTE_FONE,
       VORTA.FORMATA_CNPJ(E.CGC) EMITENTE_CNPJ, E.INSCRICAO_ESTADUAL EMITENTE_IE,
       NVL(C.RAZAO_SOCIAL, V.NOME_DEST) DESTINATARIO_NOME,
       VORTA.FORMATA_CNPJ(C.CGC) DESTINATARIO_CNPJ,
       C.ENDERECO || ',' || EN.NUMERO DESTINATARIO_ENDERECO, C.BAIRRO DESTINATARIO_BAIRRO,
       C.CEP DESTINATARIO_CEP, C.CIDADE DESTINATARIO_CIDADE, C.TELEFONE DESTINATARIO_FONE,
       C.INSCRICAO_ESTADUAL DESTINATARIO_IE, C.UF DESTINATARIO_UF,
       TO_CHAR(V.DATA_EMISSAO, 'DD/MM/YYYY') DATA_EMISSAO,
       TO_CHAR(V.DATA_SAIDA_ENTRADA, 'DD/MM/YYYY') DATA_SAIDA_ENTRADA,
       TO_CHAR(SYSDATE, 'HH24:MI') HORA_SAIDA,
       DECODE(NVL(CPG.TIPO_CONDICAO, 0), 0, 'PAGAMENTO A VISTA', 1, 'PAGAMENTO A PRAZO',
              2, 'OUTROS') FORMA_PAGAMENTO,
       NVL((SELECT SUM(I.BASE_ICMS) FROM VORTA_NFE.VW_ITEM_NFE2 I
             WHERE I.ID_NOTA_FISCAL = V.ID_NOTA), 0) BASE_ICMS,
       NVL((SELECT SUM(I.VALOR_ICMS) FROM VORTA_NFE.VW_ITEM_NFE2 I
             WHERE I.ID_NOTA_FISCAL = V.ID_NOTA), 0) VALOR_ICMS,
       NVL((SELECT SUM(I.VALOR_IPI) FROM VORTA_NFE.VW_ITEM_NFE2 I
             WHERE I.ID_NOTA_FISCAL = V.ID_NOTA), 0) VALOR_IPI,
       NVL(V.TOTAL_PRODUTOS, 0) TOTAL_PRODUTOS, NVL(V.FRETE, 0) VALOR_FRETE,
       NVL(V.VALOR_TOTAL, 0) VALOR_TOTAL,
       TR.RAZAO_SOCIAL TRANSPORTADORA_NOME, VORTA.FORMATA_CNPJ(TR.CGC) TRANSPORTADORA_CNPJ,
       DECODE(R.CODIGO_MODALIDADE_FRETE, 0, '1-Emitente', 1, '2-Destinatario')
         MODALIDADE_FRETE,
       R.PLACA_VEICULO, V.QUANTIDADE_VOLUMES, V.ESPECIE_VOLUMES, V.MARCA, V.PESO_LIQUIDO,
       V.PESO_BRUTO
  FROM VORTA_NFE.VW_NFE2 V, VORTA_FIS.EMPRESA E, VORTA_FIN.CLIENTE C, VORTA_VEN.ENTIDADE EN,
       VORTA_VEN.PEDIDO PE, VORTA_VEN.CONDICAO_PAGAMENTO CPG, VORTA_VEN.ROMANEIO R,
       VORTA_VEN.TRANSPORTADORA TR
 WHERE V.ID_NOTA IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 2)
   AND E.CODIGO_EMPRESA (+) = V.CODIGO_EMPRESA
   AND C.CODIGO_CLIENTE (+) = V.CODIGO_CLIENTE
   AND EN.ID_ENTIDADE (+) = C.ID_ENTIDADE
   AND PE.SEQUENCIAL_PEDIDO (+) = V.SEQUENCIAL_PEDIDO
   AND CPG.SEQUENCIAL_CONDICAO_PAGAMENTO (+) = PE.SEQUENCIAL_CONDICAO_PAGAMENTO
   AND R.SEQUENCIAL_ROMANEIO (+) = V.SEQUENCIAL_ROMANEIO
   AND TR.SEQUENCIAL_TRANSPORTADORA (+) = V.SEQUENCIAL_TRANSPORTADORA
 ORDER BY V.NUMERO_DOCUMENTO, V.ID_NOTA
)sql";

// NOTA is bound by ppGroupHeaderBand2BeforePrint for each note as its header is about to print.
// The instalments come by due date, and by number where two fall due on the same day.
const char* const kRelatorioFatura = R"sql(
SELECT F.NUMERO_DUPLICATA, F.DATA_VENCIMENTO, F.VALOR_DUPLICATA
  FROM VORTA_NFE.VW_FATURA2 F
 WHERE F.ID_NOTA_FISCAL = :NOTA
 ORDER BY F.DATA_VENCIMENTO, F.NUMERO_DUPLICATA
)sql";

// NOTA is bound by ppDetailBand2BeforePrint. Ordering by the item key gives the same sequence each
// time the copy is generated.
const char* const kRelatorioItens = R"sql(
SELECT I.CODIGO_PRODUTO, I.DESCRICAO, I.NCM, I.CST, I.CFOP, I.UNIDADE, I.QUANTIDADE,
       I.VALOR_UNITARIO, I.VALOR_TOTAL, I.BASE_ICMS, I.VALOR_ICMS, I.VALOR_IPI,
       I.ALIQUOTA_ICMS, I.ALIQUOTA_IPI
  FROM VORTA_NFE.VW_ITEM_NFE2 I
 WHERE I.ID_NOTA_FISCAL = :NOTA
 ORDER BY I.ID_ITEM_NOTA
)sql";

// A row of captions over data fields, `largura` mm each from `esquerda`.
void Linha(TReportBand& banda, double topo, double esquerda, double largura,
           const std::vector<std::pair<const char*, const char*>>& campos,
           const char* formato = "") {
  // The caption takes 3 mm and the value goes right under it, so a row at 26 has its values at 29.
  // Component names come from the field name, so a field should appear in one row only, and
  // `formato` applies to every value of the row, which is why the amounts have a row of their own.
  double x = esquerda;
  for (const auto& [rotulo, campo] : campos) {
    TReportItem& l = banda.AddLabel(std::string("ppLabel") + campo, rotulo, x, topo, largura, 3);
    l.Font.Size = 6;
    TReportItem& d = banda.AddDBText(std::string("ppDBText") + campo, campo, x, topo + 3, largura);
    d.DisplayFormat = formato;
    x += largura;
  }
}

}  // namespace

// Defined here because the header only forward-declares TBandedReport and TDataSetPipeline, and
// destroying a unique_ptr needs the complete type.
TF_NFe::~TF_NFe() = default;

// Builds the queries, the pipelines over them and the layout, but opens nothing: the notes are
// read in RelatorioBeforePrint, the instalments in the group header's event and the items in the
// detail's event. It has to run before conferencia, which uses Q_Relatorio and Relatorio without
// checking them.
void TF_NFe::criaRelatorio() {
  Q_Relatorio = QueryDaTela(this, "Q_Relatorio");
  Q_Relatorio->SQL.SetText(kRelatorio);
  Q_RelatorioFatura = QueryDaTela(this, "Q_RelatorioFatura");
  Q_RelatorioFatura->SQL.SetText(kRelatorioFatura);
  Q_RelatorioItens = QueryDaTela(this, "Q_RelatorioItens");
  Q_RelatorioItens->SQL.SetText(kRelatorioItens);
  // The form owns the pipelines and the report receives plain pointers to them, so they must stay
  // in place for as long as the report is generated or previewed.
  pipelineRelatorio_ = std::make_unique<TDataSetPipeline>(*Q_Relatorio);
  pipelineFatura_ = std::make_unique<TDataSetPipeline>(*Q_RelatorioFatura);
  pipelineItens_ = std::make_unique<TDataSetPipeline>(*Q_RelatorioItens);

  Relatorio = std::make_unique<TBandedReport>();
  TBandedReport& r = *Relatorio;
  r.Name = "Relatorio";
  r.Title = "DANFE para Conferência";
  r.PaperName = "A4";
  r.MarginLeft = r.MarginTop = r.MarginRight = r.MarginBottom = 6.35;
  r.DataPipeline = pipelineRelatorio_.get();
  r.BeforePrint = [this] { RelatorioBeforePrint(); };
  // In millimetres, like the positions below: A4 is 210 wide, and two margins of 6.35 leave 197.3.
  // Rows given as a fraction of this width follow the margins when those change.
  const double largura = r.PrintableWidth();

  // Each note starts its own page: the emitter, the number and the type,
  // the recipient, the totals, the carrier and the instalments.
  TReportGroup& grupo = r.AddGroup("ID_NOTA_FISCAL");
  grupo.NewPage = true;
  TReportBand& nota = *grupo.Header;
  nota.Height = 96;
  // Runs before the band is generated, so the instalments of the current note are already open
  // when the subreport at the foot of the band needs them.
  nota.BeforeGenerate = [this] { ppGroupHeaderBand2BeforePrint(); };
  // Only a placeholder of 30 by 15 mm; the picture is put in by RelatorioBeforePrint.
  ppImageLogo = &nota.Add(TItemKind::Image, "ppImageLogo", 0, 0, 30, 15);
  TReportItem& titulo = nota.AddLabel("ppLabelTitulo", "DANFE para Conferência", 32, 0, 90, 6);
  titulo.Font.Size = 12;
  titulo.Font.Bold = true;
  nota.AddDBText("ppDBTextEmitente", "EMITENTE_RAZAO_SOCIAL", 32, 6, 90);
  nota.AddDBText("ppDBTextFantasia", "EMITENTE_NOME_FANTASIA", 32, 10, 90);
  nota.AddDBText("ppDBTextEndereco", "EMITENTE_ENDERECO", 32, 14, 90);
  nota.AddDBText("ppDBTextCidade", "EMITENTE_CIDADE", 32, 18, 90);
  nota.AddDBText("ppDBTextFone", "EMITENTE_FONE", 32, 22, 90);
  nota.AddLabel("ppLabelNumero", "Nº", 125, 0, 10);
  nota.AddDBText("ppDBTextNumero", "NUMERO_DOCUMENTO", 135, 0, 30);
  nota.AddLabel("ppLabelSerie", "Série", 125, 5, 10);
  nota.AddDBText("ppDBTextSerie", "SERIE", 135, 5, 30);
  // The two labels are a fixed legend and TIPO_NOTA beside them is the answer. The query gives 2
  // for a TIPO_DOCUMENTO of 0 and 1 for anything else, null included.
  nota.AddLabel("ppLabelSaida", "Saída: 1", 125, 10, 20);
  nota.AddLabel("ppLabelEntrada", "Entrada: 2", 125, 14, 20);
  nota.AddDBText("ppDBTextTipo", "TIPO_NOTA", 148, 12, 8);
  Linha(nota, 26, 0, largura / 2,
        {{"CNPJ", "EMITENTE_CNPJ"}, {"Inscrição Estadual", "EMITENTE_IE"}});

  nota.AddLabel("ppLabelDestinatario", "DESTINATÁRIO / REMETENTE", 0, 35, largura, 4).Font.Bold =
      true;
  // The dates in this row arrive as text already put through TO_CHAR, so the row passes no display
  // format.
  Linha(nota, 39, 0, largura / 4,
        {{"Nome / Razão Social", "DESTINATARIO_NOME"},
         {"CNPJ / CPF", "DESTINATARIO_CNPJ"},
         {"Data da Emissão", "DATA_EMISSAO"},
         {"Data da Saída", "DATA_SAIDA_ENTRADA"}});
  Linha(nota, 47, 0, largura / 4,
        {{"Endereço", "DESTINATARIO_ENDERECO"},
         {"Bairro", "DESTINATARIO_BAIRRO"},
         {"CEP", "DESTINATARIO_CEP"},
         {"Hora da Saída", "HORA_SAIDA"}});
  // FORMA_PAGAMENTO comes from the payment condition of the note's order. A note without an order,
  // or whose condition is not found, counts as type 0 and prints "PAGAMENTO A VISTA".
  Linha(nota, 55, 0, largura / 5,
        {{"Município", "DESTINATARIO_CIDADE"},
         {"Fone", "DESTINATARIO_FONE"},
         {"UF", "DESTINATARIO_UF"},
         {"Inscrição Estadual", "DESTINATARIO_IE"},
         {"Pagamento", "FORMA_PAGAMENTO"}});

  nota.AddLabel("ppLabelImposto", "CÁLCULO DO IMPOSTO", 0, 63, largura, 4).Font.Bold = true;
  // The query turns nulls into 0 for all six fields, so a note without ICMS or IPI prints zeros
  // with two decimals and not blanks.
  Linha(nota, 67, 0, largura / 6,
        {{"Base de Cálculo do ICMS", "BASE_ICMS"},
         {"Valor do ICMS", "VALOR_ICMS"},
         {"Valor do IPI", "VALOR_IPI"},
         {"Valor do Frete", "VALOR_FRETE"},
         {"Valor Total dos Produtos", "TOTAL_PRODUTOS"},
         {"Valor Total da Nota", "VALOR_TOTAL"}},
        "#,0.00");

  nota.AddLabel("ppLabelTransportador", "TRANSPORTADOR / VOLUMES TRANSPORTADOS", 0, 75, largura, 4)
      .Font.Bold = true;
  Linha(nota, 79, 0, largura / 4,
        {{"Razão Social", "TRANSPORTADORA_NOME"},
         {"CNPJ / CPF", "TRANSPORTADORA_CNPJ"},
         {"Frete por Conta", "MODALIDADE_FRETE"},
         {"Placa do Veículo", "PLACA_VEICULO"}});
  Linha(nota, 87, 0, largura / 5,
        {{"Quantidade", "QUANTIDADE_VOLUMES"},
         {"Espécie", "ESPECIE_VOLUMES"},
         {"Marca", "MARCA"},
         {"Peso Líquido", "PESO_LIQUIDO"},
         {"Peso Bruto", "PESO_BRUTO"}});

  // Placed at 95, under the last fixed row, whose captions start at 87 and values at 90. A row
  // added above has to move this subreport and raise the band's height of 96.
  TReportItem& faturas = nota.Add(TItemKind::SubReport, "ppSubReportFatura", 0, 95, largura, 0);
  faturas.Report->DataPipeline = pipelineFatura_.get();
  TReportBand& cabecalhoFatura = faturas.Report->TitleBand();
  cabecalhoFatura.Height = 5;
  cabecalhoFatura.AddLabel("ppLabelFatura", "FATURA", 0, 0, 20).Font.Bold = true;
  TReportBand& fatura = faturas.Report->DetailBand();
  fatura.Height = 5;
  fatura.AddDBText("ppDBTextDuplicata", "NUMERO_DUPLICATA", 0, 0, 40);
  // Unlike the note's own dates, the due date leaves its query as a date, so the format is given
  // here.
  fatura.AddDBText("ppDBTextVencimento", "DATA_VENCIMENTO", 42, 0, 25).DisplayFormat = "dd/mm/yyyy";
  fatura.AddDBText("ppDBTextValorDuplicata", "VALOR_DUPLICATA", 69, 0, 25).DisplayFormat = "#,0.00";

  // The items of the note.
  TReportBand& detalhe = r.DetailBand();
  detalhe.Height = 10;
  // Opens the items of the note being printed before the items subreport in this band is
  // generated.
  detalhe.BeforeGenerate = [this] { ppDetailBand2BeforePrint(); };
  TReportItem& itens = detalhe.Add(TItemKind::SubReport, "ppSubReportItens", 0, 0, largura, 0);
  itens.Report->DataPipeline = pipelineItens_.get();
  TReportBand& cabecalhoItens = itens.Report->TitleBand();
  cabecalhoItens.Height = 5;
  struct Coluna {
    const char *rotulo, *campo, *formato;
    double largura;
  };
  // The widths add up to 185 mm, inside the 197.3 available; a new or wider column has about 12 mm
  // to use before the row passes the margin. Text columns have an empty format.
  const std::vector<Coluna> colunas = {
      {"Código", "CODIGO_PRODUTO", "", 12},
      {"Descrição", "DESCRICAO", "", 40},
      {"NCM", "NCM", "", 14},
      {"CST", "CST", "", 8},
      {"CFOP", "CFOP", "", 8},
      {"Un.", "UNIDADE", "", 7},
      {"Quant.", "QUANTIDADE", "0.000", 14},
      {"Valor Unit.", "VALOR_UNITARIO", "0.0000", 14},
      {"Valor Total", "VALOR_TOTAL", "#,0.00", 15},
      {"B.C. ICMS", "BASE_ICMS", "#,0.00", 15},
      {"V. ICMS", "VALOR_ICMS", "#,0.00", 12},
      {"V. IPI", "VALOR_IPI", "#,0.00", 10},
      {"% ICMS", "ALIQUOTA_ICMS", "0.00", 8},
      {"% IPI", "ALIQUOTA_IPI", "0.00", 8},
  };
  TReportBand& item = itens.Report->DetailBand();
  item.Height = 4;
  double x = 0;
  // Captions and values share the running `x`, so they stay aligned: Código at 0, Descrição at 12,
  // NCM at 52. The "Item" in the component names keeps fields such as BASE_ICMS and VALOR_TOTAL
  // apart from the components of the same fields in the note's header.
  for (const Coluna& c : colunas) {
    TReportItem& l =
        cabecalhoItens.AddLabel(std::string("ppLabelItem") + c.campo, c.rotulo, x, 0, c.largura, 4);
    l.Font.Size = 6;
    l.Font.Bold = true;
    TReportItem& d =
        item.AddDBText(std::string("ppDBTextItem") + c.campo, c.campo, x, 0, c.largura, 4);
    d.DisplayFormat = c.formato;
    d.Font.Size = 6;
    x += c.largura;
  }
}

// Reads the notes again whenever the report is generated, so key 2 must still hold them at that
// time. The logo is fetched at most once for the form.
void TF_NFe::RelatorioBeforePrint() {
  Q_Relatorio->Close();
  Q_Relatorio->Open();
  if (!ppImageLogo->Visible || logoCarregado_) return;
  // Set before the attempt, so a logo that failed to load is not tried again at the next
  // generation. The return above comes first, so a hidden image does not use up the attempt.
  logoCarregado_ = true;
  // A company without a logo still gets its conference copy.
  try {
    if (std::unique_ptr<RgbImage> logo = LogotipoEmpresa()) ppImageLogo->Picture = *logo;
  } catch (const std::exception&) {
  }
}

// Takes the note from the current record of Q_Relatorio, so it is right only while the report has
// that query on the note being printed. The query is closed first so that the new value takes
// effect.
void TF_NFe::ppGroupHeaderBand2BeforePrint() {
  Q_RelatorioFatura->Close();
  Q_RelatorioFatura->ParamByName("NOTA").SetValue(
      Q_Relatorio->FieldByName("ID_NOTA_FISCAL")->Value());
  Q_RelatorioFatura->Open();
}

// Follows the same record of Q_Relatorio as the header's event, which keeps the items and the
// instalments on the same note.
void TF_NFe::ppDetailBand2BeforePrint() {
  Q_RelatorioItens->Close();
  Q_RelatorioItens->ParamByName("NOTA").SetValue(
      Q_Relatorio->FieldByName("ID_NOTA_FISCAL")->Value());
  Q_RelatorioItens->Open();
}

// Both flags must be 1 for anything to happen, the question included: a run that does not print
// the conference copy does not offer the transmission either. Other emitters stop after the
// preview.
void TF_NFe::conferencia(int funcaoEmissor, int tipoEmissor, int imprimeConferencia,
                         const std::string& ip, const std::string& porta) {
  if (funcaoEmissor != 1 || imprimeConferencia != 1) return;
  // Opened here just to learn whether there are notes; the report opens it again for itself when
  // it is generated.
  Q_Relatorio->Close();
  Q_Relatorio->Open();
  // Nothing was read for the web emitter: there is nothing to check, nor
  // anything to transmit.
  if (Q_Relatorio->IsEmpty()) return;
  VisualizaRelatorio(*Relatorio);
  if (tipoEmissor != 1) return;
  // Any answer but Yes, closing the question included, ends the run without opening the page.
  if (MessageDlg("NF-e(s) gerada(s) com sucesso!\rDeseja transmití-la(s)?", mtConfirmation,
                 {mbYes, mbNo}) != mrYes)
    return;
  // Both parameters are trimmed because a blank around either would end up inside the address.
  const std::string endereco = "http://" + Trim(ip) + ":" + Trim(porta) + "/vorta-nfe/";
  // The message repeats the address that was tried, so the user can compare it with the parameters
  // it was built from.
  if (!Shell::OpenURL(endereco))
    throw Exception("Não foi possível abrir o emissor de NF-e no endereço " + endereco +
                    ". Verifique o IP e a porta do emissor nos parâmetros.");
}

}  // namespace vorta
