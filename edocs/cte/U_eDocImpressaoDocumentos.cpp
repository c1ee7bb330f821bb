/*
 * Runs one query over the CT-e listed under key 16, lets its rows decide which boxes the user may
 * tick, and produces the ticked kinds. FormShow opens the query, and both buttons lead to produz,
 * which walks those same rows again. Contracts and declarations are made row by row from a stored
 * model, either as a filled office file or as a banded report, with the model's data sources
 * created and destroyed around each row. Freight letters and fuel orders are handed to the
 * console's CT-e operations instead, once per click.
 */
#include "edocs/cte/U_eDocImpressaoDocumentos.h"

#include <map>

#include "edocs/console/U_eDoc.h"
#include "edocs/cte/CTeTransmissao.h"
#include "edocs/printing/ModeloOffice.h"
#include "frame/Rotinas.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/U_Preview.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"
#include "platform/os/Shell.h"
#include "platform/report/Banded.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// The destructor sets this back to null, so it does not outlive the dialog it points to.
TF_eDocImpressaoDocumentos* F_eDocImpressaoDocumentos = nullptr;

namespace {

// The documents of the CT-e under key 16. A carrier counts as the plant's
// own when it is registered as a carrier with the tax id of one of the
// companies: its trips need neither contract nor freight letter. Models are
// offered only from the folders of the user's groups.
const char* const kReports = R"sql(
SELECT M.ID_MODELO_DOCUMENTO, 'CO' TIPO, M.NOME_ARQUIVO, M.MODELO, M.TIPO TIPO_DOCUMENTO,
       M.DESCRICAO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO
  FROM VORTA_FIS.CTE C
  JOIN VORTA_FIS.CTE_VIAGEM_PEDIDO VP ON VP.ID_CTE_VIAGEM_PEDIDO = C.ID_CTE_VIAGEM_PEDIDO
  JOIN VORTA_FIS.CTE_VIAGEM V ON V.ID_CTE_VIAGEM = VP.ID_CTE_VIAGEM
  JOIN VORTA_VEN.PARAMETROS P ON P.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN VORTA.MODELO_DOCUMENTO M ON M.ID_MODELO_DOCUMENTO = P.ID_MODELO_DOCUMENTO_CONTRATO
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)
   AND C.TIPO_CTE IN (0, 3)
   AND VP.SUBCONTRATACAO = 1
   AND NOT EXISTS (SELECT 1
                     FROM VORTA_VEN.ENTIDADE EN, VORTA_VEN.TRANSPORTADORA T, VORTA_FIS.EMPRESA E
                    WHERE EN.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE
                      AND T.ID_ENTIDADE = EN.ID_ENTIDADE
                      AND VORTA.SO_NUMERO(E.CGC) = VORTA.SO_NUMERO(EN.CNPJ_CPF))
   AND M.ID_GRUPO_DOCUMENTO_PASTA IN
       (SELECT GP.ID_GRUPO_DOCUMENTO_PASTA
          FROM VORTA.GRUPO_DOCUMENTO_PASTA GP, VORTA.GRUPO_DOCUMENTO_USUARIO GU
         WHERE GU.ID_GRUPO_DOCUMENTO = GP.ID_GRUPO_DOCUMENTO
           AND GU.USUARIO = TRIM(USER))
UNION ALL
SELECT M.ID_MODELO_DOCUMENTO, 'DE' TIPO, M.NOME_ARQUIVO, M.MODELO, M.TIPO TIPO_DOCUMENTO,
       M.DESCRICAO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO, C.NUMERO_DOCUMENTO
  FROM VORTA_FIS.CTE C
  JOIN VORTA_VEN.DOCUMENTOS_TRANSPORTADORA DT
    ON DT.ID_ENTIDADE = DECODE(C.TOMADOR_PAPEL, 0, C.REMETENTE_ID_ENTIDADE,
                               1, C.EXPEDIDOR_ID_ENTIDADE, 2, C.RECEBEDOR_ID_ENTIDADE,
                               3, C.DESTINATARIO_ID_ENTIDADE, C.TOMADOR_ID_ENTIDADE)
   AND DT.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  JOIN VORTA.MODELO_DOCUMENTO M ON M.ID_MODELO_DOCUMENTO = DT.ID_MODELO_DOCUMENTO
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)
   AND C.TIPO_CTE IN (0, 3)
   AND NOT EXISTS (SELECT 1 FROM VORTA_FIS.CTE S WHERE S.ID_CTE_SUBSTITUIDO = C.ID_CTE)
   AND M.ID_GRUPO_DOCUMENTO_PASTA IN
       (SELECT GP.ID_GRUPO_DOCUMENTO_PASTA
          FROM VORTA.GRUPO_DOCUMENTO_PASTA GP, VORTA.GRUPO_DOCUMENTO_USUARIO GU
         WHERE GU.ID_GRUPO_DOCUMENTO = GP.ID_GRUPO_DOCUMENTO
           AND GU.USUARIO = TRIM(USER))
UNION ALL
SELECT NULL ID_MODELO_DOCUMENTO, 'CA' TIPO, NULL NOME_ARQUIVO, NULL MODELO,
       NULL TIPO_DOCUMENTO, NULL DESCRICAO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO,
       C.NUMERO_DOCUMENTO
  FROM VORTA_FIS.CTE C
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)
   AND C.TIPO_CTE IN (0, 3)
   AND EXISTS (SELECT 1 FROM VORTA_FIS.CTE_CARTA_FRETE CF WHERE CF.ID_CTE = C.ID_CTE)
   AND NOT EXISTS (SELECT 1
                     FROM VORTA_VEN.ENTIDADE EN, VORTA_VEN.TRANSPORTADORA T, VORTA_FIS.EMPRESA E
                    WHERE EN.ID_ENTIDADE = C.SUBCONTRATADO_ID_ENTIDADE
                      AND T.ID_ENTIDADE = EN.ID_ENTIDADE
                      AND VORTA.SO_NUMERO(E.CGC) = VORTA.SO_NUMERO(EN.CNPJ_CPF))
UNION ALL
SELECT NULL ID_MODELO_DOCUMENTO, 'AB' TIPO, NULL NOME_ARQUIVO, NULL MODELO,
       NULL TIPO_DOCUMENTO, NULL DESCRICAO, C.ID_CTE, C.SITUACAO, C.FORMA_EMISSAO,
       C.NUMERO_DOCUMENTO
  FROM VORTA_FIS.CTE C
 WHERE C.ID_CTE IN (SELECT CI.NUMERO FROM VORTA.CLAUSULA_IN CI WHERE CI.CHAVE = 16)
   AND EXISTS (SELECT 1 FROM VORTA_FIS.CTE_VIAGEM V, VORTA_FIS.CTE_VIAGEM_ABASTECIMENTO A
                WHERE V.ID_CTE = C.ID_CTE
                  AND A.ID_CTE_VIAGEM = V.ID_CTE_VIAGEM)
 ORDER BY ID_CTE, TIPO
)sql";

constexpr const char* kAdvertencia = ".:: Advertência ::.";
constexpr const char* kAviso = ".:: Aviso ::.";
constexpr const char* kSemSoftware =
    "Não existe nenhum Software necessário para visualizar o documento!\rVerifique a instalação do Microsoft Office ou OpenOffice";
constexpr const char* kProblemasModelo =
    "Problemas ao buscar o modelo. Verifique o cadastro de modelos!";

// Left and width are fixed here, so a caller gives only the top. The constructor places its four
// boxes 24 apart, at 20, 44, 68 and 92.
TCheckBox* Caixa(TF_eDocImpressaoDocumentos* f, TWinControl* pai, const char* nome,
                 const char* titulo, int topo) {
  auto* c = make<TCheckBox>(f, nome, pai);
  c->Caption = titulo;
  c->Left = 12;
  c->Top = topo;
  c->Width = 200;
  return c;
}

}  // namespace

// The query only receives its text here and is opened in FormShow, so key 16 has to be filled
// before the dialog is shown, not before it is created.
TF_eDocImpressaoDocumentos::TF_eDocImpressaoDocumentos(TComponent* owner) : TF_Print_Form5(owner) {
  Caption = "Impressão de Documentos";
  B_Visualiza->Hint = "Exibir o relatório em vídeo";
  B_Imprime->Hint = "Imprimir o relatório";
  gbDocumentos = make<TGroupBox>(this, "gbDocumentos", this);
  gbDocumentos->Caption = "Documentos";
  chkContrato = Caixa(this, gbDocumentos, "chkContrato", "Contrato Prestação Serviço", 20);
  chkDeclaracao = Caixa(this, gbDocumentos, "chkDeclaracao", "Declaração", 44);
  chkCartaFrete = Caixa(this, gbDocumentos, "chkCartaFrete", "Carta Frete", 68);
  chkAbastecimento = Caixa(this, gbDocumentos, "chkAbastecimento", "Abastecimento Viagem", 92);
  ppQ_Reports = QueryDaTela(this, "ppQ_Reports");
  ppQ_Reports->SQL.SetText(kReports);
}

// The comparison keeps the destruction of one instance from clearing the pointer while it refers
// to another.
TF_eDocImpressaoDocumentos::~TF_eDocImpressaoDocumentos() {
  if (F_eDocImpressaoDocumentos == this) F_eDocImpressaoDocumentos = nullptr;
}

// Closing before opening makes the query run again, so a dialog shown a second time offers the
// documents of the CT-e now under key 16.
void TF_eDocImpressaoDocumentos::FormShow(TObject* Sender) {
  TF_Print_Form5::FormShow(Sender);
  ppQ_Reports->Close();
  ppQ_Reports->Open();
  // Each kind gets its own pass over the rows. With rows of kinds CA and DE only, the declaration
  // and freight letter boxes end up enabled and checked, and the other two disabled and unchecked.
  for (auto [caixa, tipo] : {std::pair{chkContrato, "CO"}, std::pair{chkDeclaracao, "DE"},
                             std::pair{chkCartaFrete, "CA"}, std::pair{chkAbastecimento, "AB"}}) {
    bool tem = false;
    // The cursor has already moved past the matching row when the loop stops, which is why each
    // pass starts again with First.
    for (ppQ_Reports->First(); !ppQ_Reports->Eof() && !tem; ppQ_Reports->Next())
      tem = ppQ_Reports->FieldByName("TIPO")->AsString() == tipo;
    caixa->SetEnabled(tem);
    caixa->SetChecked(tem);
  }
  ppQ_Reports->First();
}

void TF_eDocImpressaoDocumentos::B_VisualizaClick(TObject*) { produz(false); }
void TF_eDocImpressaoDocumentos::B_ImprimeClick(TObject*) { produz(true); }

// All refusals come before any output, so a refused click prints nothing. There is no return after
// Recusa: the code counts on it to leave the method.
void TF_eDocImpressaoDocumentos::produz(bool imprimir) {
  const bool contrato = chkContrato->Enabled() && chkContrato->Checked();
  const bool declaracao = chkDeclaracao->Enabled() && chkDeclaracao->Checked();
  const bool carta = chkCartaFrete->Enabled() && chkCartaFrete->Checked();
  const bool abastecimento = chkAbastecimento->Enabled() && chkAbastecimento->Checked();
  if (!contrato && !declaracao && !carta && !abastecimento)
    Recusa("É Necessário Informar um Tipo de Documento!");
  // Every row is checked, including those of kinds that are not ticked. A row is refused only when
  // both conditions hold: with FORMA_EMISSAO 1 the status must be "A", while with any other value
  // the status is not looked at.
  for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next())
    if (ppQ_Reports->FieldByName("SITUACAO")->AsString() != "A" &&
        ValorOuZero(ppQ_Reports->FieldByName("FORMA_EMISSAO")->Value()) == 1)
      Recusa("O CT-e " + ppQ_Reports->FieldByName("NUMERO_DOCUMENTO")->AsString() +
             " Não esta com situação Autorizada! Por favor Verifique.");

  // Cleared even when only freight letters or fuel orders are asked for, so the list never shows
  // files of an earlier click.
  Documentos.clear();
  if (contrato || declaracao) {
    cont = 0;
    // Rows come ordered by ID_CTE and then TIPO: CT-e 10 with both kinds gives its contract and
    // then its declaration before CT-e 11 starts.
    for (ppQ_Reports->First(); !ppQ_Reports->Eof(); ppQ_Reports->Next()) {
      const std::string tipo = ppQ_Reports->FieldByName("TIPO")->AsString();
      if (!((tipo == "CO" && contrato) || (tipo == "DE" && declaracao))) continue;
      // The model's queries read the CT-e of this row only.
      LimpaClausulaIn(17);
      InsereClausulaIn(17, ppQ_Reports->FieldByName("ID_CTE")->Value());
      ++cont;
      // The try covers a single row, so a model that fails costs its own document and the loop
      // goes on. EAbort has its own handler ahead of the general one, so an aborted document
      // passes without the message.
      try {
        if (ppQ_Reports->FieldByName("TIPO_DOCUMENTO")->AsString() == "R")
          relatorio(imprimir);
        else
          office(imprimir);
      } catch (const EAbort&) {
      } catch (const std::exception&) {
        Application().MessageBox(kProblemasModelo, kAdvertencia, MB_ICONERROR);
      }
      // Reached after a success and after a caught failure alike, so the next row does not find
      // the previous model's queries still in place.
      destroiFontesDados();
    }
    // Leaves key 17 empty, so the last CT-e handled does not stay listed there.
    LimpaClausulaIn(17);
  }

  if (carta || abastecimento) {
    // This part lies outside the per-row try: an exception here leaves produz after the contracts
    // and declarations were already produced. The cast is to a reference, so an operations object
    // of another type raises std::bad_cast instead of giving null.
    if (!F_eDoc) throw Exception("Console de documentos eletrônicos não está aberto.");
    auto& cte = dynamic_cast<TCTeTransmissao&>(F_eDoc->operacoes(TTipoDocumentoEdoc::CTe));
    // No CT-e id is passed, only whether to print. These routines do not go by the rows of
    // ppQ_Reports.
    if (carta) cte.imprimeCartaFrete(imprimir);
    if (abastecimento) cte.previewAbastecimentoViagem(imprimir);
  }
  Application().MessageBox("Processo Concluído!", kAviso, MB_ICONINFORMATION);
}

// Loads the model before creating any data source, so a file that cannot be loaded ends with its
// own message and no query is opened.
void TF_eDocImpressaoDocumentos::office(bool imprimir) {
  const std::string nomeArquivo = ppQ_Reports->FieldByName("NOME_ARQUIVO")->AsString();
  // The office model is read as bytes, and the string is built from their range, so zero bytes
  // inside the file do not cut it short. relatorio reads the same column as text.
  const Bytes bytes = ppQ_Reports->FieldByName("MODELO")->Value().AsBytes();
  const std::string modelo(bytes.begin(), bytes.end());
  TModeloOffice arquivo;
  if (!arquivo.Carrega(nomeArquivo, modelo)) {
    Application().MessageBox(arquivo.MensagemFalha(), kAdvertencia, MB_ICONWARNING);
    return;
  }
  criaFontesDados(ValorOuZero(ppQ_Reports->FieldByName("ID_MODELO_DOCUMENTO")->Value()), false);
  // Masters on their first row, details on theirs: the first query to name
  // a field gives its value.
  std::map<std::string, std::string> valores;
  // A query may already be open at this point, hence the test. An empty one adds no names, which
  // leaves a later query free to supply a field of the same name.
  for (TFontesModelo::Fonte& f : fontes_.Fontes()) {
    if (!f.query->Active()) f.query->Open();
    if (f.query->IsEmpty()) continue;
    for (int i = 0; i < f.query->FieldCount(); ++i) {
      TField* campo = f.query->Fields(i);
      // emplace does not replace an existing key: if a master and its detail both have a field
      // NOME, the master's value stays. Keys are in upper case, so names differing only in case
      // count as the same field. The value is the display text, with the field's formatting.
      valores.emplace(AnsiUpperCase(campo->FieldName()), campo->DisplayText());
    }
  }
  // Each CT-e its own copy; the name is the model's, never the data's.
  const std::string nome = ExtractFileName(nomeArquivo);
  const std::string ext = ExtractFileExt(nome);
  // Model "Contrato.doc" and CT-e 1234 give "Contrato-1234.doc" in the temporary folder. The same
  // model and CT-e lead to the same path on every click.
  const std::string destino =
      Folders::TempFolder() + nome.substr(0, nome.size() - ext.size()) + "-" +
      FormatFloat("0", ValorOuZero(ppQ_Reports->FieldByName("ID_CTE")->Value())) + ext;
  arquivo.Grava(destino, valores);
  // Listed before the file is shown or printed, so it stays in the list even when no program takes
  // it.
  Documentos.push_back(destino);
  // The copy is written either way; without a program to take it the user
  // is told, as when no office suite is installed.
  if (!(imprimir ? Shell::Print(destino) : Shell::Open(destino)))
    Application().MessageBox(kSemSoftware, kAdvertencia, MB_ICONERROR);
}

// produz destroys the report and its data sources as soon as this returns, so nothing may keep
// using them afterwards.
void TF_eDocImpressaoDocumentos::relatorio(bool imprimir) {
  criaFontesDados(ValorOuZero(ppQ_Reports->FieldByName("ID_MODELO_DOCUMENTO")->Value()), true);
  // Created only after criaFontesDados, because that method resets CurrentReport.
  CurrentReport = std::make_unique<TBandedReport>();
  fontes_.CarregaRelatorio(*CurrentReport, ppQ_Reports->FieldByName("DESCRICAO")->AsString(),
                           ppQ_Reports->FieldByName("MODELO")->AsString());
  // A preview ends here, so the printer settings below apply to direct printing only.
  if (!imprimir) {
    VisualizaRelatorio(*CurrentReport);
    return;
  }
  CurrentReport->DeviceType = "Printer";
  CurrentReport->ShowPrintDialog = false;
  CurrentReport->Print();
}

// Any earlier report is dropped before the sources are created anew. The relatorio flag is true
// for a banded report and false for an office file.
void TF_eDocImpressaoDocumentos::criaFontesDados(double modelo, bool relatorio) {
  CurrentReport.reset();
  fontes_.Cria(this, modelo, "RBspd_", relatorio, true);
}

// The report was loaded through fontes_, so it is released before the queries it may still refer
// to.
void TF_eDocImpressaoDocumentos::destroiFontesDados() {
  CurrentReport.reset();
  fontes_.Destroi();
}

}  // namespace vorta
