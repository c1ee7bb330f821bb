/*
 * Prints the sanitary certificate or transit permit of the note on which the stand-alone note list
 * stands. The hook set by InstalaCertificadoInspecao builds the form, publishes it in the global
 * pointer and shows it modally; FormShow fills the fields from the company's parameters. A click
 * on either button loads the product rows into Q_Relatorio, fits RDprint1's page to the configured
 * layout, opens the print, calls the layout by its export name and closes the print. Layouts reach
 * the form through that pointer's address, so pointer and rows must be ready before they run.
 */
#include <array>

#include "edocs/nfe/DocumentosNFe.h"
#include "frame/ConstroiTela.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSessao.h"
#include "frame/U_Library.h"
#include "layouts/certificados/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Query.h"
#include "platform/report/RDprint.h"
#include "platform/ui/Interaction.h"
#include "standalone/note/U_Nota_Avulsa.h"

namespace vorta {

// Set while the form is up and cleared by its destructor; layouts receive the address of this
// variable, not the form itself.
TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;

namespace {

// One row per product of an issued stand-alone note, with the note-wide
// figures each layout prints in its lower block.
const char* const kSqlRelatorio = R"sql(
--GESTÃO VENDAS
SELECT NVL(PRODUTO.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,
       ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1, PRODUTO.ESPECIE_VOLUME VOLUME2,
       DECODE(ITEM.CODIGO_PRODUTO, NULL, ITEM.CODIGO_UNIDADE_MEDIDA, PRODUTO.ESPECIE_VOLUME)
         NATUREZA_VOLUME,
       EMPRESA.CIDADE || ' - ' || EMPRESA.UF PONTO_EMBARQUE, EMPRESA.CIDADE CIDADE,
       EMPRESA.ENDERECO ENDERECO_ORIGEM, EMPRESA.RAZAO_SOCIAL REMETENTE,
       EMPRESA.RAZAO_SOCIAL EMBARCADOR, EMPRESA.ESTABELECIMENTO_ORIGEM, EMPRESA.SIF,
       NVL(MAX(NOTA.MARCA), ' ') MARCA,
       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI, MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,
       DECODE(MIN(CLIENTE.RAZAO_SOCIAL), MAX(CLIENTE.RAZAO_SOCIAL), MIN(CLIENTE.RAZAO_SOCIAL),
              'DIVERSOS') CONSIGNATARIO,
       MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_INI,
       MAX(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_FIM,
       DECODE(MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF), MAX(CLIENTE.CIDADE || ' - ' || CLIENTE.UF),
              MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF), 'DIVERSOS') DESTINO,
       MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_INI,
       MAX(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,
       DECODE(MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO),
              MAX(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO),
              MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO), 'DIVERSOS') ENDERECO_DESTINO,
       MIN(NOTA.NOTA_SAIDA) OVER () NOTA_INI, MAX(NOTA.NOTA_SAIDA) OVER () NOTA_FIM,
       DECODE(MIN(NOTA.NOTA_SAIDA) OVER (), MAX(NOTA.NOTA_SAIDA) OVER (),
              TO_CHAR(MIN(NOTA.NOTA_SAIDA) OVER ()),
              MIN(NOTA.NOTA_SAIDA) OVER () || ' a ' || MAX(NOTA.NOTA_SAIDA) OVER ()) NOTAS,
       SUM(ITEM.QUANTIDADE) QUANTIDADE, SUM(ITEM.PESO) PESO,
       COUNT(*) OVER () QUANTIDADE_TOTAL, SUM(SUM(ITEM.PESO)) OVER () PESO_TOTAL,
       NOTA.DATA_EMISSAO, ITEM.CODIGO_PRODUTO PRODUTO, NOTA.NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA NOTA, VORTA_FIN.CLIENTE CLIENTE, VORTA_FIS.EMPRESA EMPRESA,
       VORTA_MAT.ITEM_NOTA_SERVICO ITEM, VORTA_VEN.PRODUTO PRODUTO
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA
   AND NOTA.SITUACAO = 'I'
   AND CLIENTE.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE
   AND EMPRESA.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA
   AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.CODIGO_PRODUTO(+) = ITEM.CODIGO_PRODUTO
 GROUP BY ITEM.DESCRICAO, PRODUTO.DESCRICAO_CERTIFICADO, ITEM.CODIGO_UNIDADE_MEDIDA,
          EMPRESA.CIDADE, EMPRESA.UF, EMPRESA.ENDERECO, EMPRESA.RAZAO_SOCIAL,
          EMPRESA.ESTABELECIMENTO_ORIGEM, PRODUTO.ESPECIE_VOLUME, ITEM.CODIGO_PRODUTO,
          NOTA.NOTA_SAIDA, EMPRESA.SIF, NOTA.DATA_EMISSAO
 ORDER BY DESCRICAO
)sql";

// The same rows led by the product's code under the plant's inspection
// number, for the permit layout that asks for it.
const char* const kSqlRelatorioFenwald = R"sql(
--GESTÃO VENDAS
SELECT ITEM.CODIGO_PRODUTO || '/' || EMPRESA.SIF CODIGO_PRODUTO_SIF,
       NVL(PRODUTO.DESCRICAO_CERTIFICADO, ITEM.DESCRICAO) DESCRICAO,
       ITEM.CODIGO_UNIDADE_MEDIDA VOLUME1, PRODUTO.ESPECIE_VOLUME VOLUME2,
       DECODE(ITEM.CODIGO_PRODUTO, NULL, ITEM.CODIGO_UNIDADE_MEDIDA, PRODUTO.ESPECIE_VOLUME)
         NATUREZA_VOLUME,
       EMPRESA.CIDADE || ' - ' || EMPRESA.UF PONTO_EMBARQUE, EMPRESA.CIDADE CIDADE,
       EMPRESA.ENDERECO ENDERECO_ORIGEM, EMPRESA.RAZAO_SOCIAL REMETENTE,
       EMPRESA.RAZAO_SOCIAL EMBARCADOR, EMPRESA.ESTABELECIMENTO_ORIGEM, EMPRESA.SIF,
       NVL(MAX(NOTA.MARCA), ' ') MARCA,
       MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI, MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,
       DECODE(MIN(CLIENTE.RAZAO_SOCIAL), MAX(CLIENTE.RAZAO_SOCIAL), MIN(CLIENTE.RAZAO_SOCIAL),
              'DIVERSOS') CONSIGNATARIO,
       MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_INI,
       MAX(CLIENTE.CIDADE || ' - ' || CLIENTE.UF) DESTINO_FIM,
       DECODE(MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF), MAX(CLIENTE.CIDADE || ' - ' || CLIENTE.UF),
              MIN(CLIENTE.CIDADE || ' - ' || CLIENTE.UF), 'DIVERSOS') DESTINO,
       MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_INI,
       MAX(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,
       DECODE(MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO),
              MAX(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO),
              MIN(CLIENTE.ENDERECO || ' ' || CLIENTE.NUMERO), 'DIVERSOS') ENDERECO_DESTINO,
       MIN(NOTA.NOTA_SAIDA) OVER () NOTA_INI, MAX(NOTA.NOTA_SAIDA) OVER () NOTA_FIM,
       DECODE(MIN(NOTA.NOTA_SAIDA) OVER (), MAX(NOTA.NOTA_SAIDA) OVER (),
              TO_CHAR(MIN(NOTA.NOTA_SAIDA) OVER ()),
              MIN(NOTA.NOTA_SAIDA) OVER () || ' a ' || MAX(NOTA.NOTA_SAIDA) OVER ()) NOTAS,
       SUM(ITEM.QUANTIDADE) QUANTIDADE, SUM(ITEM.PESO) PESO,
       COUNT(*) OVER () QUANTIDADE_TOTAL, SUM(SUM(ITEM.PESO)) OVER () PESO_TOTAL,
       ITEM.CODIGO_PRODUTO PRODUTO, NOTA.NOTA_SAIDA
  FROM VORTA_MAT.NOTA_SAIDA NOTA, VORTA_FIN.CLIENTE CLIENTE, VORTA_FIS.EMPRESA EMPRESA,
       VORTA_MAT.ITEM_NOTA_SERVICO ITEM, VORTA_VEN.PRODUTO PRODUTO
 WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = :NOTA_SAIDA
   AND NOTA.SITUACAO = 'I'
   AND CLIENTE.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE
   AND EMPRESA.CODIGO_EMPRESA = NOTA.CODIGO_EMPRESA
   AND ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
   AND PRODUTO.CODIGO_PRODUTO(+) = ITEM.CODIGO_PRODUTO
 GROUP BY ITEM.CODIGO_PRODUTO || '/' || EMPRESA.SIF, ITEM.DESCRICAO,
          PRODUTO.DESCRICAO_CERTIFICADO, ITEM.CODIGO_UNIDADE_MEDIDA, EMPRESA.CIDADE, EMPRESA.UF,
          EMPRESA.ENDERECO, EMPRESA.RAZAO_SOCIAL, EMPRESA.ESTABELECIMENTO_ORIGEM,
          PRODUTO.ESPECIE_VOLUME, ITEM.CODIGO_PRODUTO, NOTA.NOTA_SAIDA, EMPRESA.SIF
 ORDER BY DESCRICAO
)sql";

// A company with no row here leaves the query empty, which ImprimeDadosEmpresa takes as "do not
// print".
const char* const kSqlVerificaImprimeDados = R"sql(
/* Verifica se a empresa imprimi ou não determinados dados no Certificado*/
SELECT IMPRIME_DADOS_CERTIFICADO, CODIGO_EMPRESA
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The NVL defaults of 1, 0 and 3 only cover null columns of an existing row; a company with no row
// gets blank fields from FormShow instead.
const char* const kSqlParametroImpressao = R"sql(
SELECT /*PRG 6005*/ NVL(SERIE_CERTIFICADO, 1) SERIE, NVL(GRAUS_CERTIFICADO, 0) GRAUS,
       NVL(VIAS_CERTIFICADO, 3) VIAS, INFORMAR_NUMERO_SIF
  FROM VORTA_VEN.PARAMETROS
 WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// Read only when the parameters ask for the SIF number to be informed.
const char* const kSqlSifEmpresa = R"sql(
 SELECT SIF 
   FROM VORTA_FIS.EMPRESA 
  WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA 
)sql";

// The tag after SELECT marks each layout's copy of the statement in the
// server's statistics.
const char* const kSqlComestivel = R"sql(
SELECT /**/ DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL
  FROM VORTA_MAT.NOTA_SAIDA NOTA, VORTA_MAT.ITEM_NOTA_SERVICO ITEM, VORTA_VEN.PRODUTO PROD
 WHERE ITEM.SEQUENCIAL_NOTA_SAIDA = NOTA.SEQUENCIAL_NOTA_SAIDA
   AND PROD.CODIGO_PRODUTO = ITEM.CODIGO_PRODUTO
   AND NOTA.NOTA_SAIDA = :NOTA_SAIDA
)sql";

// Shared by the two checks that can stop a print: no rows for the note, and no product from which
// to read the edibility.
const char* const kMsgSemProdutos = "Não há produtos para imprimir!";

// The page each configured layout is drawn for; 0 keeps what the printer
// has. The edible column applies where the layout prints the edible and the
// inedible products on different forms.
struct Geometria {
  // Compared letter by letter with the configured export name, capitals included.
  const char* nome;
  // True for permits, false for certificates; an entry is used only for the kind the clerk chose.
  bool guia;
  int linhas, colunas;
  int lpp;  // 6 or 8; 0 keeps
  int cpp;  // 17 or 20; 0 keeps
  // When set, aplicaGeometria reads the edibility of the note and stores it in layout_comestivel
  // before choosing the size.
  bool porComestivel = false;
  int linhasComestivel = 0, colunasComestivel = 0, lppComestivel = 0;
};

// The 19 has to follow the list. With fewer entries than the count, the leftover ones have a null
// name, which aplicaGeometria would compare with the configured text. A layout without an entry
// prints on the base size set by B_VisualizaClick.
constexpr std::array<Geometria, 19> kGeometrias{{
    {"ex_impressao_guia_transito_gorvane", true, 57, 155, 8, 20},
    {"ex_ImpressaoGuiaTransitoGorvaneAldrevo", true, 57, 155, 8, 20},
    {"ex_impressao_guia_transito_gorvane_plimvar", true, 57, 155, 8, 20},
    {"ex_impressao_guia_transito_aldrevo", true, 44, 136, 6, 20},
    {"ex_impressao_guia_transito_driscan", true, 64, 160, 8, 17},
    {"ex_impressao_guia_transito_teskaro", true, 51, 136, 6, 17},
    {"ex_impressao_guia_transito_cortalvo", true, 64, 133, 8, 17},
    {"ex_impressao_guia_transito_fenwald_urbenta", true, 48, 136, 0, 0},
    {"ex_impressao_guia_transito_avulso_sabrekbeef", true, 44, 136, 6, 17, true, 63, 140, 8},
    {"ex_impressao_guia_transito_lorcavi_alimentos", true, 44, 136, 6, 17, true, 44, 136, 6},
    {"ex_impressao_certificado_sanitario_gorvane", false, 57, 155, 8, 20},
    {"ex_impressao_certificado_sanitario_ondrea", false, 57, 155, 8, 20},
    {"ex_impressao_certificado_sanitario_gorvane_plimvar", false, 57, 155, 8, 20},
    {"ex_ImpressaoCertificadoSanitarioGorvaneAldrevo", false, 57, 155, 8, 20},
    {"ex_impressao_certificado_sanitario_gorvane_hostrava", false, 57, 155, 8, 20},
    {"ex_impressao_certificado_sanitario_driscan", false, 64, 160, 8, 17},
    {"ex_impressao_certificado_sanitario_cortalvo", false, 64, 133, 8, 17},
    {"ex_impressao_certificado_sanitario_avulso_sabrekbeef", false, 44, 136, 6, 17},
    {"ex_impressao_certificado_sanitario_lorcavi_alimentos", false, 48, 136, 6, 17},
}};

// The same trimmed name picks both the page size and the export to call, so stray blanks in the
// configuration cannot separate the two.
std::string NomeConfigurado(const char* coluna) {
  return Trim(ValorConfiguracao(coluna).AsString());
}

// The list the certificate reads the note and company from; the console
// reaches this form from it, and nowhere else has the note to print.
TF_Nota_Avulsa& ListaNotas() {
  // Callers use the returned reference unchecked, so a missing list has to end here with a
  // message.
  if (!F_Nota_Avulsa)
    throw Exception("Os certificados e guias são impressos a partir da lista de notas avulsas.");
  return *F_Nota_Avulsa;
}

}  // namespace

// Builds the controls and queries in code and gives the printer its starting page; nothing is read
// from the database until FormShow or a click.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(TComponent* owner)
    : TF_Print_Form(owner), RDprint1(std::make_unique<TRDprint>()) {
  Caption = "Parâmetros de Impressão do Certificado / Guia";
  Width = 538;
  Height = 391;
  auto edit = [this](const char* nome, const char* texto) {
    TEdit* e = make<TEdit>(this, nome, this);
    e->SetText(texto);
    return e;
  };
  // Starting values only: FormShow replaces the series, the degrees and the number of copies with
  // the company's own, while the unit word stays as set here.
  edSerie = edit("edSerie", "1");
  edGrau1 = edit("edGrau1", "0");
  edGrau2 = edit("edGrau2", "GRAUS");
  edVias = make<TNumEdit>(this, "edVias", this);
  edVias->Decimals = 0;
  edVias->SetValue(3);
  RuzaviDateTimeEdit3 = make<TcxDateEdit>(this, "RuzaviDateTimeEdit3", this);
  // Reads back as time zero, the same value HoraLacre gives for text that is not a time.
  RuzaviDateTimeEdit3->SetText("00:00");
  edNumeroLacre = edit("edNumeroLacre", "");
  edtEstabelecimentoOrigem = edit("edtEstabelecimentoOrigem", "");
  edtEstabelecimentoOrigem->CharCase = ecUpperCase;
  edMeioTransporte = edit("edMeioTransporte", "");
  edMeioTransporte->CharCase = ecUpperCase;
  edPlaca = edit("edPlaca", "");
  edPlaca->CharCase = ecUpperCase;
  Memo1 = make<TMemo>(this, "Memo1", this);
  rgTipoDocumento = make<TRadioGroup>(this, "rgTipoDocumento", this);
  rgTipoDocumento->Caption = "Tipo Documento";
  rgTipoDocumento->Columns = 2;
  rgTipoDocumento->TabStop = false;
  // The order matters: B_VisualizaClick takes index 0 as the permit and any later one as the
  // certificate.
  rgTipoDocumento->Items.Add("Guia Trânsito");
  rgTipoDocumento->Items.Add("Certificado Sanitário");
  // Placeholder text; FormShow either clears it or puts the company's number in its place.
  EdtSif = edit("EdtSif", "EdtSif");
  LblSIF = RotuloDe(this, "LblSIF", EdtSif, "SIF");
  RotulaCampos(this, {{edSerie, "Série"},
                      {edGrau1, "Graus"},
                      {edVias, "Vias"},
                      {RuzaviDateTimeEdit3, "Hora Lacre"},
                      {edNumeroLacre, "Número Lacre"},
                      {edtEstabelecimentoOrigem, "Estabelecimento de Origem"},
                      {edMeioTransporte, "Meio Transporte"},
                      {edPlaca, "Placa"},
                      {Memo1, "Observações"}});

  Q_Relatorio = QueryDaTela(this, "Q_Relatorio", kSqlRelatorio);
  Q_RelatorioFenwald = QueryDaTela(this, "Q_RelatorioFenwald", kSqlRelatorioFenwald);
  Q_Verifica_Imprime_Dados =
      QueryDaTela(this, "Q_Verifica_Imprime_Dados", kSqlVerificaImprimeDados);
  Q_Parametro_Impressao = QueryDaTela(this, "Q_Parametro_Impressao", kSqlParametroImpressao);

  // The customers' pre-printed forms: an Epson on the spooler, 17 cpi,
  // accents dropped.
  RDprint1->TamanhoQteLinhas = 44;
  RDprint1->TamanhoQteColunas = 142;
  // Stays in force for layouts whose geometry has 0 in this place, unless an earlier print on the
  // same form changed it.
  RDprint1->TamanhoQteLPP = Seis;
  RDprint1->FonteTamanhoPadrao = S17cpp;
  RDprint1->UsaGerenciadorImpr = true;
  RDprint1->PortaComunicacao = "LPT1";
  RDprint1->Acentuacao = SemAcento;
  RDprint1->Margem = 10;
  RDprint1->Titulo = "Gerado por RDprint";
}

// The comparison keeps a form being destroyed from clearing the pointer when it already refers to
// another one.
TF_Rel_Nota_Avulsa_Certificado_Inspecao::~TF_Rel_Nota_Avulsa_Certificado_Inspecao() {
  if (F_Rel_Nota_Avulsa_Certificado_Inspecao == this)
    F_Rel_Nota_Avulsa_Certificado_Inspecao = nullptr;
}

// Loads the defaults of the company selected in the note list. Q_Verifica_Imprime_Dados is left
// open, because ImprimeDadosEmpresa reads it later while a layout prints; Q_Parametro_Impressao is
// needed only here.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(TObject* Sender) {
  TF_Print_Form::FormShow(Sender);
  Variant empresa = ListaNotas().combo_empresas->KeyValue();
  // Closed first so that showing the form again rereads the row for the company now selected.
  Q_Verifica_Imprime_Dados->Close();
  Q_Verifica_Imprime_Dados->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Verifica_Imprime_Dados->Open();

  Q_Parametro_Impressao->Close();
  Q_Parametro_Impressao->ParamByName("CODIGO_EMPRESA").SetValue(empresa);
  Q_Parametro_Impressao->Open();
  // Runs on every way out, including the early return for companies that do not inform the SIF
  // number.
  ScopeExit fecha([this] { Q_Parametro_Impressao->Close(); });
  bool temParametros = !Q_Parametro_Impressao->IsEmpty();
  if (temParametros) {
    edSerie->SetText(Q_Parametro_Impressao->FieldByName("SERIE")->AsString());
    edGrau1->SetText(Q_Parametro_Impressao->FieldByName("GRAUS")->AsString());
    edVias->SetText(Q_Parametro_Impressao->FieldByName("VIAS")->AsString());
  } else {
    edSerie->SetText("");
    edGrau1->SetText("");
    edVias->SetText("");
  }
  // The row test comes first, so the field is not read from an empty result.
  bool informaSif =
      temParametros && Q_Parametro_Impressao->FieldByName("INFORMAR_NUMERO_SIF")->AsInteger() == 1;
  if (!informaSif) {
    // The text is cleared as well as hidden, so a layout that reads the field finds nothing in it.
    EdtSif->SetText("");
    EdtSif->SetVisible(false);
    LblSIF->SetVisible(false);
    return;
  }
  // Needed when an earlier showing had hidden the pair.
  EdtSif->SetVisible(true);
  LblSIF->SetVisible(true);
  auto sif = AbreQuery(kSqlSifEmpresa, {{"CODIGO_EMPRESA", EmpresaAtual()}});
  // A missing company row and a null number both end as an empty field, which the clerk can still
  // fill in.
  EdtSif->SetText(!sif->IsEmpty() && !sif->FieldByName("SIF")->IsNull()
                      ? sif->FieldByName("SIF")->AsString()
                      : "");
}

// Passes its own sender on, since that is how the shared routine tells printing from preview.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_ImprimeClick(TObject* Sender) {
  B_VisualizaClick(Sender);
}

// Runs a whole print. All the checks that can stop it come before Abrir, so a refused document
// never opens a print.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(TObject* Sender) {
  // Negative while neither option is marked; the constructor marks none, so the clerk has to
  // choose.
  int tipo = rgTipoDocumento->ItemIndex();
  if (tipo < 0) {
    MessageDlg("Informe o tipo de Documento para imprimir!", mtInformation, {mbOK});
    return;
  }
  // The permit that prints the product codes under the inspection number
  // changes the rows of every document of the form.
  if (NomeConfigurado("imprime_guia_transito") == "ex_impressao_guia_transito_aldrevo")
    Q_Relatorio->SQL.SetText(Q_RelatorioFenwald->SQL.Text());

  // Closed and opened again on each click, so a second print takes the list's current note and its
  // present rows.
  Q_Relatorio->Close();
  // The parameter is named NOTA_SAIDA, but the statement compares it with the note's sequential
  // key, not with its printed number.
  Q_Relatorio->ParamByName("NOTA_SAIDA")
      .SetAsFloat(ListaNotas().Q_Nota_Saida->FieldByName("SEQUENCIAL_NOTA_SAIDA")->AsFloat());
  Q_Relatorio->Open();
  // Also the outcome for a note that exists but is not in situation 'I', since the statement
  // filters on it.
  if (Q_Relatorio->IsEmpty()) {
    MessageDlg(kMsgSemProdutos, mtError, {mbOK});
    Abort();
  }
  // True only for the preview button; any other sender goes straight to the printer.
  RDprint1->OpcoesPreview.Preview = Sender == B_Visualiza;
  bool guia = tipo == 0;
  if (guia) {
    // Base size for permits without an entry in kGeometrias; a matching entry replaces it in the
    // next step.
    RDprint1->TamanhoQteLinhas = 44;
    RDprint1->TamanhoQteColunas = 136;
  } else {
    RDprint1->TamanhoQteLinhas = 44;
  }
  // Has to come before Abrir, which starts the print with the page set here. It can itself abort
  // when the edibility check finds no product.
  aplicaGeometria(guia,
                  NomeConfigurado(guia ? "imprime_guia_transito" : "imprime_certificado_inspecao"));
  RDprint1->Abrir();
  if (guia)
    ExecutaImpressaoGuiaTransito();
  else
    ExecutaImpressaoCertificado();
  // Reached also when the layout could not be loaded, as executaLayout has by then turned that
  // failure into a message.
  RDprint1->Fechar();
}

// Looks for the entry with this kind and name and copies its page to the printer. Without a match
// nothing is touched, so the size set by the caller stands.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::aplicaGeometria(bool guia, const std::string& nome) {
  for (const Geometria& g : kGeometrias) {
    if (g.guia != guia || nome != g.nome) continue;
    int linhas = g.linhas, colunas = g.colunas, lpp = g.lpp;
    // For the Sabrekbeef permit, edibility 0 gives 44 lines by 136 columns at 6 lines per inch,
    // and any other value gives 63 by 140 at 8. The character pitch is 17 either way.
    if (g.porComestivel) {
      // Done even where both sizes are equal, as for the Lorcavi permit, because the layout may
      // read the stored value.
      layout_comestivel = VerificaProdutoComestivelNaoComestivel();
      if (layout_comestivel != 0) {
        linhas = g.linhasComestivel;
        colunas = g.colunasComestivel;
        lpp = g.lppComestivel;
      }
    }
    RDprint1->TamanhoQteLinhas = linhas;
    RDprint1->TamanhoQteColunas = colunas;
    // A zero skips the assignment, so the line spacing already on the printer remains; the pitch
    // below follows the same rule.
    if (lpp) RDprint1->TamanhoQteLPP = lpp == 8 ? Oito : Seis;
    if (g.cpp) RDprint1->FonteTamanhoPadrao = g.cpp == 20 ? S20cpp : S17cpp;
    return;
  }
}

// Resolves the export named in the given configuration column and calls it. A loading failure
// becomes the caller's message instead of leaving the click as an exception.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::executaLayout(const char* coluna,
                                                            const char* mensagem) {
  try {
    // The argument is the global's address, so the global must point at this form whenever a print
    // runs.
    ExportPorNome<TLayoutCertificado>(NomeConfigurado(coluna))(
        &F_Rel_Nota_Avulsa_Certificado_Inspecao);
  } catch (const ErroCarregandoDll&) {
    MessageDlg(mensagem, mtError, {mbOK});
  }
}

// Uses the column from which B_VisualizaClick took the name for the page, so size and layout
// always belong together; the permit routine does likewise.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoCertificado() {
  executaLayout("imprime_certificado_inspecao",
                "Não foi possível executar a impressão do(s) certificado(s) sanitário!");
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoGuiaTransito() {
  executaLayout("imprime_guia_transito",
                "Não foi possível executar a impressão da(s) guia(s) de transito!");
}

// Expects the layout to have filled Consignatario_Ini and Destino_Ini from its first row, since
// they are compared here but not set.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
  Consignatario_Fim = Q_Relatorio->FieldByName("CONSIGNATARIO")->AsString();
  Destino_Fim = Q_Relatorio->FieldByName("DESTINO")->AsString();
  // Later rows still refresh the two closing values above but leave the verdict alone until a
  // layout resets the flag.
  if (ChecouDiversos) return;
  // Both have to differ: consignee A then B with the same destination leaves the flag false.
  ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
  ChecouDiversos = true;
}

// Each break character becomes one blank, so the length is kept: "AB", CR, LF, "CD" turns into
// "AB", two blanks, "CD", six characters before and after.
std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const std::string& Texto) {
  std::string resultado = Texto;
  size_t n = Trim(Texto).size();
  for (size_t i = 0; i < n && i < resultado.size(); ++i)
    if (resultado[i] == '\r' || resultado[i] == '\n') resultado[i] = ' ';
  return resultado;
}

int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
  return ComestivelDaNota("/*PRG#8939*/");
}

// A product with null edibility counts as 0. Items without a product code drop out of the join, so
// a note made only of those is treated as having nothing to print.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::ComestivelDaNota(const std::string& Marca) {
  std::string sql = kSqlComestivel;
  // Relies on the empty comment being present in the statement; without it find would return npos
  // and replace would throw. An empty tag just removes the marker.
  sql.replace(sql.find("/**/"), 4, Marca);
  auto q = AbreQuery(
      sql, {{"NOTA_SAIDA", ListaNotas().Q_Nota_Saida->FieldByName("NOTA_SAIDA")->AsFloat()}});
  if (q->IsEmpty()) {
    MessageDlg(kMsgSemProdutos, mtError, {mbOK});
    Abort();
  }
  // DISTINCT gives one row per value, so a note mixing both kinds has two and only the first
  // counts, with no order requested.
  return q->FieldByName("COMESTIVEL")->AsInteger();
}

// The tests run left to right, so a closed or empty query answers false before the field is
// touched.
bool TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeDadosEmpresa() const {
  return Q_Verifica_Imprime_Dados->Active() && !Q_Verifica_Imprime_Dados->IsEmpty() &&
         Q_Verifica_Imprime_Dados->FieldByName("IMPRIME_DADOS_CERTIFICADO")->AsInteger() == 1;
}

// Midnight and an unreadable time give the same zero, so callers cannot tell them apart.
TDateTime TF_Rel_Nota_Avulsa_Certificado_Inspecao::HoraLacre() const {
  TDateTime hora;
  if (!TryStrToTime(RuzaviDateTimeEdit3->Text(), hora)) hora = TDateTime(0);
  // Drops any date part, leaving only the fraction of the day.
  return TimeOf(hora);
}

// Looks the name up afresh on each call, for the company selected in the list at that moment.
std::string TF_Rel_Nota_Avulsa_Certificado_Inspecao::NomeFantasiaEmpresa() const {
  return BuscaValorCampo("VORTA_FIS.EMPRESA", "NOME_FANTASIA", "CODIGO_EMPRESA",
                         ListaNotas().combo_empresas->KeyValue())
      .AsString();
}

// Must have run before the console's command is used, as it is what fills the hook.
void InstalaCertificadoInspecao() {
  TDocumentosNFe::AbreCertificadoInspecao = [](TComponent* owner) {
    ListaNotas();  // without the note list the form does not come up
    // Owned holds the form for the length of the call, and its release runs the destructor that
    // clears the global.
    Owned<TF_Rel_Nota_Avulsa_Certificado_Inspecao> form(
        make<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(owner,
                                                      "F_Rel_Nota_Avulsa_Certificado_Inspecao"));
    // Has to precede ShowModal, because the clicks that hand this pointer to the layouts happen
    // inside it.
    F_Rel_Nota_Avulsa_Certificado_Inspecao = form.get();
    form->ShowModal();
  };
}

}  // namespace vorta
