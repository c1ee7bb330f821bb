/*
 * Walks the sent notes and, where the customer's layout allows, builds a SELECT from the layout's
 * field list, writes its rows to a temporary text or JSON file and stores that file as the
 * attachment of one notification per address. The columns of that SELECT stand in the order of
 * campos_, so value and format are paired by position. campoAtual_ follows the field in hand so
 * that an error message can name it. Numbers, times and padded texts are formatted by small
 * database queries. Errors met while a file or mail is made are logged, except EAbort, which
 * passes through.
 */
#include "edocs/printing/ArquivoExpedicao.h"

#include <nlohmann/json.hpp>

#include "edocs/console/U_eDoc.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/DateTime.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"

namespace vorta {

namespace {

// The customer's choice and the state of its layout: 'A' inactive, 'B' not
// an expedition layout.
const char* const kVerificaLayoutExp = R"sql(
SELECT NVL(CL.ENVIAR_ARQUIVO_EXPEDICAO_EMAIL, 0) ENVIAR_ARQUIVO_EXPEDICAO_EMAIL,
       CL.ID_LAYOUT_ARQUIVO_EXP_REC,
       CASE WHEN L.ID_LAYOUT_ARQUIVO_EXP_REC IS NULL THEN NULL
            WHEN NVL(L.ATIVO, 0) = 0 THEN 'A'
            WHEN NVL(L.EXPEDICAO, 0) <> 1 THEN 'B'
       END SITUACAO_LAYOUT
  FROM VORTA_FIN.CLIENTE CL, VORTA_VEN.LAYOUT_ARQUIVO_EXP_REC L
 WHERE CL.ID_ENTIDADE = :ID_ENTIDADE
   AND L.ID_LAYOUT_ARQUIVO_EXP_REC (+) = CL.ID_LAYOUT_ARQUIVO_EXP_REC
)sql";

// The layout's fields in order; DESCRICAO is null for a field the
// expedition data does not offer.
const char* const kLayoutArquivoCampos = R"sql(
SELECT V.CAMPO, D.DESCRICAO, V.FORMATO, V.ORDEM
  FROM VORTA_VEN.V_ARQUIVO_EXPEDICAO V, VORTA_VEN.V_EXP_EXPEDICAO_CAMPOS_DISP D
 WHERE V.ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT_ARQUIVO_EXP_REC
   AND D.CAMPO (+) = V.CAMPO
 ORDER BY V.ORDEM
)sql";

// FORMATO is a one-letter file kind: gerarArquivoExpedicao picks the extension, the separator and
// the value rules by it.
const char* const kFormatoLayout = R"sql(
SELECT FORMATO FROM VORTA_VEN.LAYOUT_ARQUIVO_EXP_REC
 WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID_LAYOUT_ARQUIVO_EXP_REC
)sql";

// Only addresses of type 'FA' count, in the order of their ids; each row becomes a notification of
// its own.
const char* const kEmail = R"sql(
SELECT EM.EMAIL
  FROM VORTA_VEN.ENTIDADE_EMAIL EM
 WHERE EM.ID_ENTIDADE = :ID_ENTIDADE
   AND EM.TIPO_MAIL = 'FA'
 ORDER BY EM.ID_ENTIDADE_EMAIL
)sql";

// Gives no row when the company's parameters name no text, or when that text belongs to a process
// other than 7; no mail is queued then. The sender comes from the process, not from the text.
const char* const kAutoTexto = R"sql(
SELECT AT.ASSUNTO, AT.MENSAGEM, PN.REMETENTE_DEFAULT
  FROM VORTA_VEN.PARAMETROS PA, VORTA.AUTO_TEXTO AT, VORTA.PROCESSO_NOTIFICACAO PN
 WHERE PA.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND AT.ID_AUTO_TEXTO = PA.ID_AUTO_TEXTO_EXPED_FAT_EMAIL
   AND AT.ID_PROCESSO_NOTIFICACAO = 7
   AND PN.ID_PROCESSO_NOTIFICACAO = AT.ID_PROCESSO_NOTIFICACAO
)sql";

// Gives no row for a note without an order; the order tag in the mail is then replaced by nothing.
const char* const kNumeroPedido = R"sql(
SELECT PD.NUMERO_PEDIDO
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_VEN.PEDIDO PD
 WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
   AND PD.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO
)sql";

// The row starts with ENVIADO 0. Process 7 is also what kAutoTexto filters on, so the two must
// stay equal. CHAVE is the note's id in the table that TABELA names.
const char* const kInsereNotificacao = R"sql(
INSERT INTO VORTA.NOTIFICACAO
  (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO, REMETENTE,
   DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)
VALUES
  (:ID_NOTIFICACAO, 7, SYSDATE, :USUARIO_CRIACAO, 'E', :REMETENTE, :DESTINATARIO, :ASSUNTO,
   :MENSAGEM, 0, 'VORTA_NFE.NOTA_FISCAL', :CHAVE, :CODIGO_EMPRESA)
)sql";

// This row's own id can come from the sequence inside the statement because nothing refers to it,
// while the notification's id has to be known beforehand.
const char* const kInsereAnexo = R"sql(
INSERT INTO VORTA.NOTIFICACAO_ANEXO (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)
VALUES (VORTA.SQ_NOTIFICACAO_ANEXO.NEXTVAL, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)
)sql";

// FM drops the blank Oracle keeps for the sign, LPAD brings the text to the mask's length and TRIM
// takes the added blanks off again. With mask '99990.00' the value 12.5 ends as '12.50'; with
// '0000.00' it ends as '0012.50'.
const char* const kFormataNumero = R"sql(
 SELECT TRIM(LPAD(TO_CHAR(:VALOR,'FM'||:MASCARA),LENGTH(TO_CHAR(:MASCARA)))) FROM DUAL
)sql";

const char* const kFormataDataHora = R"sql(
 SELECT TO_CHAR(TO_DATE(:VALOR,'DD/MM/YYYY HH24:MI:SS'),:MASCARA) FROM DUAL
)sql";

// RPAD fills and also cuts: at size 5, 'ABC' gets two blanks and 'ABCDEFG' becomes 'ABCDE'.
const char* const kFormataTexto = R"sql(
 SELECT  RPAD(:VALOR, :TAMANHO) as RESULTADO FROM DUAL
)sql";

// Case counts, and a text shorter than the prefix does not match.
bool ComecaCom(const std::string& texto, const std::string& inicio) {
  return texto.compare(0, inicio.size(), inicio) == 0;
}

std::string Extensao(char tipo) {
  switch (tipo) {
    case 'J':
      return ".json";
    case 'E':
      return ".csv";
    default:
      return ".txt";
  }
}

// 'P' and 'E' take the default semicolon. 'F' files have no separator, so textoArquivo does not
// ask for one.
char Separador(char tipo) {
  switch (tipo) {
    case 'T':
      return ',';
    case 'I':
      return '|';
    default:
      return ';';
  }
}

std::string Substitui(std::string s, char de, char para) {
  for (char& c : s)
    if (c == de) c = para;
  return s;
}

// A value that reads as a date of the local format is rewritten by the
// field's format.
std::string ReescreveData(const std::string& texto, const std::string& formato) {
  // The test looks at the text, not at the column's type. What does not parse comes back
  // unchanged, which lets the callers pass any non-numeric value through here.
  TDateTime data;
  if (!TryStrToDate(texto, data)) return texto;
  return FormatDateTime(formato, data.Value);
}

// Opens the query and gives the first column of its first row; no row and a null both become the
// empty string.
std::string PrimeiraLinha(TQuery& q) {
  q.Open();
  return q.IsEmpty() || q.Fields(0)->IsNull() ? std::string() : q.Fields(0)->AsString();
}

}  // namespace

// The queries are created against the console and not deleted here. The console is held by
// reference, so it must outlive this object.
TArquivoExpedicao::TArquivoExpedicao(TF_eDoc& console) : c_(console) {
  Q_LayoutArquivoCampos = QueryDaTela(&c_, "Q_LayoutArquivoCampos", kLayoutArquivoCampos);
  Q_VerificaLayoutExp = QueryDaTela(&c_, "Q_VerificaLayoutExp", kVerificaLayoutExp);
  Q_email = QueryDaTela(&c_, "Q_email", kEmail);
}

// ---- database formatting ----------------------------------------------------------------

std::string TArquivoExpedicao::formatarNumeroMascara(const std::string& Mascara,
                                                     const Variant& Valor) {
  // The layouts write the decimal mark as a comma, but the statement needs a point. FM is removed
  // because the statement adds its own and LPAD measures the mask, where two extra letters would
  // count.
  const std::string m = StringReplace(Substitui(Mascara, ',', '.'), "FM", "", true, false);
  Owned<TQuery> q = NovaQuery(kFormataNumero);
  q->ParamByName("VALOR").SetValue(Valor);
  q->ParamByName("MASCARA").SetValue(Variant(m));
  std::string r = PrimeiraLinha(*q);
  // Puts the comma back only if the mask had one: mask '0000,00' with 12.5 is sent as '0000.00',
  // returns as '0012.50' and leaves as '0012,50'.
  if (Mascara.find(',') != std::string::npos) r = Substitui(r, '.', ',');
  return r;
}

std::string TArquivoExpedicao::formatarDataHoraMascara(const Variant& Valor,
                                                       const std::string& Mascara) {
  // Commas in the mask become points here too, but the result is not turned back.
  Owned<TQuery> q = NovaQuery(kFormataDataHora);
  q->ParamByName("VALOR").SetValue(Valor);
  q->ParamByName("MASCARA").SetValue(Variant(Substitui(Mascara, ',', '.')));
  return PrimeiraLinha(*q);
}

std::string TArquivoExpedicao::formatarTextoMascara(const std::string& Mascara,
                                                    const Variant& Valor) {
  Owned<TQuery> q = NovaQuery(kFormataTexto);
  const std::string texto = Valor.IsNull() ? std::string() : Valor.AsString();
  // Oracle takes an empty string for null, and RPAD of null is null. The single blank makes an
  // empty value come back as blanks of the mask's full length, which keeps the columns of a
  // fixed-width file in place.
  q->ParamByName("VALOR").SetValue(Variant(texto.empty() ? std::string(" ") : texto));
  q->ParamByName("TAMANHO").SetValue(Variant(Length(Mascara)));
  return PrimeiraLinha(*q);
}

// ---- the run over the sent notes ---------------------------------------------------------

void TArquivoExpedicao::logVermelho(const std::string& texto) {
  c_.exibirLog(texto, clRed);
  // Clearing the flag keeps enviarArquivosExpedicao from announcing a finished run right after a
  // failure on the last note.
  FcontrolaExibicaoMSGExpedicao = 0;
}

void TArquivoExpedicao::enviarArquivosExpedicao(TQuery& Notas) {
  bool configurado = false;
  for (Notas.First(); !Notas.Eof(); Notas.Next()) {
    // Reset for each note, so that a note skipped below does not inherit the result of the one
    // before.
    FcontrolaExibicaoMSGExpedicao = 0;
    const Variant entidade = Notas.FieldByName("ID_ENTIDADE_DEST")->Value();
    Q_VerificaLayoutExp->Close();
    Q_VerificaLayoutExp->ParamByName("ID_ENTIDADE").SetValue(entidade);
    Q_VerificaLayoutExp->Open();
    // A recipient with no customer row is passed over without a message.
    if (Q_VerificaLayoutExp->IsEmpty()) continue;
    const std::string layout =
        Q_VerificaLayoutExp->FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->AsString();
    const std::string situacao = Q_VerificaLayoutExp->FieldByName("SITUACAO_LAYOUT")->AsString();
    const std::string inicio = "Arquivo Expedição não enviado porque o Layout " + layout +
                               " parametrizado nas Preferências do Cliente " + entidade.AsString();
    // The layout's state is judged before the customer's e-mail choice, so an inactive layout is
    // reported whatever that choice is. A customer without a layout has a null state and matches
    // neither letter.
    if (situacao == "A") {
      logVermelho(inicio + " não está Ativo.");
      continue;
    }
    if (situacao == "B") {
      logVermelho(inicio + " não é do tipo Expedição.");
      continue;
    }
    if (ValorOuZero(Q_VerificaLayoutExp->FieldByName("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL")->Value()) !=
        1)
      continue;
    // These two lines are logged once a run, when the first customer who wants the file turns up.
    if (!configurado) {
      c_.exibirLog("Configurando Layout Da Expedição para envio de email...");
      c_.exibirLog("Carregando parâmetros...");
      configurado = true;
    }
    const double idLayout =
        ValorOuZero(Q_VerificaLayoutExp->FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")->Value());
    Q_LayoutArquivoCampos->Close();
    Q_LayoutArquivoCampos->ParamByName("ID_LAYOUT_ARQUIVO_EXP_REC").SetValue(Variant(idLayout));
    Q_LayoutArquivoCampos->Open();
    // gerarArquivoExpedicao walks this open query to build its column list; a layout without
    // fields would leave it nothing to select.
    if (Q_LayoutArquivoCampos->IsEmpty()) continue;
    gerarArquivoExpedicao(Notas.FieldByName("NUMERO_DOCUMENTO")->AsString(),
                          Notas.FieldByName("CODIGO_EMPRESA")->Value(), idLayout,
                          Notas.FieldByName("ID_NOTA_FISCAL")->AsFloat(), ValorOuZero(entidade));
  }
  if (FcontrolaExibicaoMSGExpedicao == 1 && vExisteAutoTexto)
    c_.exibirLog("Envio de email com o Layout da Expedição finalizado.");
}

// An unknown layout gives the empty string, which the caller treats like an unsupported kind and
// makes no file.
std::string TArquivoExpedicao::buscarFormatoLayout(double IdLayout) {
  Owned<TQuery> q = AbreQuery(kFormatoLayout, {{"ID_LAYOUT_ARQUIVO_EXP_REC", Variant(IdLayout)}});
  return q->IsEmpty() ? std::string() : q->Fields(0)->AsString();
}

void TArquivoExpedicao::gerarArquivoExpedicao(const std::string& NumeroDocumento,
                                              const Variant& CodigoEmpresa, double IdLayout,
                                              double IdNotaFiscal, double IdEntidadeDestino) {
  campoAtual_.clear();
  // Declared outside the try so that the handler can tell whether a file was already begun and
  // remove it.
  std::string arquivo;
  try {
    Q_email->Close();
    Q_email->ParamByName("ID_ENTIDADE").SetValue(Variant(IdEntidadeDestino));
    Q_email->Open();

    // Field names reach the statement only as checked identifiers of the
    // offered fields; their descriptions only as quoted names.
    campos_.clear();
    std::string sql = "SELECT ";
    // Each turn adds one column and one entry to campos_, so column i of the result belongs to
    // campos_[i]. A field PESO described as Peso Bruto becomes TMP.PESO "Peso Bruto", and the
    // value rules later test that description as the field name.
    for (Q_LayoutArquivoCampos->First(); !Q_LayoutArquivoCampos->Eof();
         Q_LayoutArquivoCampos->Next()) {
      Campo c{Q_LayoutArquivoCampos->FieldByName("CAMPO")->AsString(),
              Q_LayoutArquivoCampos->FieldByName("DESCRICAO")->AsString(),
              Q_LayoutArquivoCampos->FieldByName("FORMATO")->AsString()};
      // Set before the check below, so that a refused third field is reported as "3 - " and its
      // name.
      campoAtual_ = IntToStr(static_cast<int>(campos_.size()) + 1) + " - " + c.campo;
      if (c.descricao.empty() || !IdentificadorValido(c.campo))
        throw Exception("Campo " + c.campo + " não disponível para o Arquivo Expedição.");
      sql += std::string(campos_.empty() ? "" : ", ") + "TMP." + c.campo + " \"" +
             StringReplace(c.descricao, "\"", "\"\"", true, false) + "\"";
      campos_.push_back(std::move(c));
    }
    // From here to the first formatted value no single field is at fault, so none is named.
    campoAtual_.clear();
    sql +=
        " FROM (SELECT * FROM VORTA_VEN.V_DADOS_LAYOUT_ARQUIVO_EXP_REC WHERE ID_NOTA_FISCAL = "
        ":ID_NOTA_FISCAL) TMP";
    Owned<TQuery> dados = NovaQuery({sql});
    dados->ParamByName("ID_NOTA_FISCAL").SetValue(Variant(IdNotaFiscal));
    dados->Open();
    // A note without rows is reported and left before any file exists.
    if (dados->IsEmpty()) {
      logVermelho(
          "Arquivo Layout Da Expedição não foi gerado, pois não existe dados de Expedição por Leitora para envio do Arquivo por E-mail!");
      return;
    }
    FcontrolaExibicaoMSGExpedicao = 1;
    const std::string formato = buscarFormatoLayout(IdLayout);
    // A format text that is not exactly one letter becomes '\0' and is turned away below along
    // with unknown letters.
    const char tipo = formato.size() == 1 ? formato[0] : '\0';
    if (std::string("TPFIJE").find(tipo) == std::string::npos || tipo == '\0') return;
    // Kind 'E' and document 1234 give EXPEDICAO_NF1234.csv. A file of that name left from before
    // is deleted first.
    arquivo = Folders::TempFolder() + "EXPEDICAO_NF" + NumeroDocumento + Extensao(tipo);
    if (FileExists(arquivo)) DeleteFile(arquivo);
    WriteFileText(arquivo, tipo == 'J' ? jsonArquivo(*dados) : textoArquivo(tipo, *dados));
  } catch (const EAbort&) {
    // EAbort must not be reported as a format problem of the layout, so it goes on to the caller.
    throw;
  } catch (const std::exception& e) {
    logVermelho(
        "Este cliente está configurado para enviar arquivo da Expedição por e-mail e o Layout "
        "configurado possui o campo " +
        campoAtual_ + " com problema de formato." +
        " Por favor, verifique o Cadastro de Layout de Arquivo Expedição/Recepção! " + e.what());
    // Removes a file that was already created; the return then keeps it from being mailed.
    if (!arquivo.empty() && FileExists(arquivo)) DeleteFile(arquivo);
    return;
  }
  if (Q_email->IsEmpty()) {
    logVermelho(
        "Este cliente não possui email parametrizado no cadastro de entidade, para o recebimento "
        "do documento " +
        NumeroDocumento + "!");
  }
  for (Q_email->First(); !Q_email->Eof(); Q_email->Next())
    enviarArquivoExpedicaoEmail(arquivo, Q_email->FieldByName("EMAIL")->AsString(), CodigoEmpresa,
                                IdNotaFiscal, FloatToStr(IdNotaFiscal));
  // Comes after the loop because enviarArquivoExpedicaoEmail reads the file again for each
  // address. The database holds its own copy of the bytes by then.
  DeleteFile(arquivo);
}

// ---- the file's values -------------------------------------------------------------------

std::string TArquivoExpedicao::valor(char tipo, bool primeiro, size_t posicao, const TField& f) {
  // Relies on campos_ having been filled by the same loop that built the SELECT; at() throws if
  // the two ever differ in length.
  const Campo& campo = campos_.at(posicao);
  const std::string& F = campo.formato;
  const std::string N = f.FieldName();
  campoAtual_ = IntToStr(static_cast<int>(posicao) + 1) + " - " + N;
  const Variant v = f.Value();
  const std::string texto = f.IsNull() ? std::string() : f.AsString();
  const bool numerico = f.DataType() == ftFloat;

  // A null under a mask that starts with 9 gives one blank instead of going to the database;
  // outside kind 'F', textoArquivo trims it to nothing.
  auto rNum = [&]() {
    if (f.IsNull() && ComecaCom(F, "9")) return std::string(" ");
    return formatarNumeroMascara(F, v);
  };
  // The order of these tests matters: a field named "Data Hora" stops at "Data" and keeps its text
  // for ReescreveData. Fixed text is the format itself, and a null under a mask starting with 0 or
  // 9 is formatted as zero.
  auto rFix = [&]() {
    if (ComecaCom(N, "Texto Fixo")) return F;
    if (ComecaCom(N, "Data")) return texto;
    if (UpperCase(N).find("HORA") != std::string::npos) return formatarDataHoraMascara(v, F);
    if (ComecaCom(F, "0") || ComecaCom(F, "9"))
      return formatarNumeroMascara(F, f.IsNull() ? Variant(0) : v);
    return formatarTextoMascara(F, v);
  };
  // In 'P' and 'I' files a separator inside a fixed text becomes a blank, since it would otherwise
  // start a new column: "A|B" is written as "A B" in an 'I' file.
  auto rSep = [&]() {
    if (ComecaCom(N, "Texto Fixo")) return tipo == 'T' ? F : Substitui(F, Separador(tipo), ' ');
    if (UpperCase(N).find("HORA") != std::string::npos) return formatarDataHoraMascara(v, F);
    if (ComecaCom(N, "Zeros")) return F;
    return Substitui(texto, ',', '.');
  };
  auto rMascara = [&](const std::string& s) {
    if (F.find('9') != std::string::npos && !ComecaCom(N, "Texto Fixo"))
      return FormatMaskText(F, s);
    return s;
  };

  switch (tipo) {
    case 'F':
      return numerico ? rNum() : rMascara(ReescreveData(rFix(), F));
    case 'P':
    case 'I':
    case 'E':
      if (numerico) return rNum();
      // Trim drops the padding rFix added but not its cut: with a five-character mask "ABC" stays
      // "ABC" and "ABCDEFG" is shortened to "ABCDE".
      if (primeiro || tipo == 'E') return Trim(rMascara(ReescreveData(rFix(), F)));
      return Trim(rMascara(ReescreveData(rSep(), F)));
    case 'T':
      if (primeiro) return numerico ? rNum() : rSep();
      if (numerico) return formatarNumeroMascara(F, v);
      return Substitui(ReescreveData(rSep(), F), ',', '.');
  }
  return texto;
}

std::string TArquivoExpedicao::textoArquivo(char tipo, TQuery& dados) {
  std::string saida;
  // Only kind 'E' gets a heading row, made of the field descriptions.
  if (tipo == 'E') {
    for (int i = 0; i < dados.FieldCount(); ++i)
      saida += std::string(i ? ";" : "") + dados.Fields(i)->FieldName();
    saida += "\r\n";
  }
  for (dados.First(); !dados.Eof(); dados.Next()) {
    for (int i = 0; i < dados.FieldCount(); ++i) {
      std::string v = valor(tipo, i == 0, static_cast<size_t>(i), *dados.Fields(i));
      // Kind 'F' keeps its blanks and gets no separator, because there the width of each value
      // marks where the next column begins.
      if (tipo != 'F') v = Trim(v);
      if (i > 0 && tipo != 'F') saida += Separador(tipo);
      saida += v;
    }
    saida += "\r\n";
  }
  // A later failure, such as one in writing the file, must not be blamed on the last field.
  campoAtual_.clear();
  return saida;
}

std::string TArquivoExpedicao::jsonArquivo(TQuery& dados) {
  // The ordered variant keeps the keys in the layout's order; the plain json type would sort them
  // by name.
  nlohmann::ordered_json linhas = nlohmann::ordered_json::array();
  for (dados.First(); !dados.Eof(); dados.Next()) {
    nlohmann::ordered_json linha = nlohmann::ordered_json::object();
    for (int i = 0; i < dados.FieldCount(); ++i) {
      const TField& f = *dados.Fields(i);
      const std::string& F = campos_.at(static_cast<size_t>(i)).formato;
      campoAtual_ = IntToStr(i + 1) + " - " + f.FieldName();
      // Numbers go out as JSON numbers without their format, and a null number as null. A null
      // text becomes an empty string.
      if (f.DataType() == ftFloat)
        linha[f.FieldName()] =
            f.IsNull() ? nlohmann::ordered_json() : nlohmann::ordered_json(f.AsFloat());
      else if (ComecaCom(f.FieldName(), "Texto Fixo"))
        linha[f.FieldName()] = F;
      else
        linha[f.FieldName()] = ReescreveData(f.IsNull() ? std::string() : f.AsString(), F);
    }
    linhas.push_back(std::move(linha));
  }
  campoAtual_.clear();
  return linhas.dump();
}

// ---- the e-mail ---------------------------------------------------------------------------

void TArquivoExpedicao::enviarArquivoExpedicaoEmail(const std::string& Arquivo,
                                                    const std::string& Email,
                                                    const Variant& CodigoEmpresa,
                                                    double IdNotaFiscal, const std::string& Chave) {
  Owned<TQuery> texto = AbreQuery(kAutoTexto, {{"CODIGO_EMPRESA", CodigoEmpresa}});
  // Kept in a member because enviarArquivosExpedicao checks it before its closing message.
  vExisteAutoTexto = !texto->IsEmpty();
  if (!vExisteAutoTexto) {
    c_.exibirLog(
        "Não foi possível enviar o arquivo da Expedição por E-mail, porque o Auto Texto não foi configurado! Por favor, verifique os Parâmetros Comerciais, aba Faturamento / Arquivo Expedição!");
    return;
  }
  // Each customer's mail names the order of its own note.
  Owned<TQuery> pedido = AbreQuery(kNumeroPedido, {{"ID_NOTA_FISCAL", Variant(IdNotaFiscal)}});
  const std::string numeroPedido =
      pedido->IsEmpty() ? std::string() : pedido->Fields(0)->AsString();
  // With order 4711, "Pedido <NUMERO_PEDIDO>" becomes "Pedido 4711", in the subject as in the
  // message.
  auto marca = [&](const std::string& s) {
    return StringReplace(s, "<NUMERO_PEDIDO>", numeroPedido, true, true);
  };
  try {
    // Read before the transaction, so that an unreadable file leaves no notification behind.
    std::vector<unsigned char> anexo = ReadFileBytes(Arquivo);
    // Both inserts share one transaction, so a notification is not kept without its attachment.
    NaTransacao(*DataModule_Library->Database1, [&] {
      const double id = ProximoSequencial("VORTA.SQ_NOTIFICACAO");
      ExecutaSQL(kInsereNotificacao,
                 {{"ID_NOTIFICACAO", Variant(id)},
                  {"USUARIO_CRIACAO", Variant(Trim(UsuarioAtual()))},
                  {"REMETENTE", texto->FieldByName("REMETENTE_DEFAULT")->Value()},
                  {"DESTINATARIO", Variant(Email)},
                  {"ASSUNTO", Variant(marca(texto->FieldByName("ASSUNTO")->AsString()))},
                  {"MENSAGEM", Variant(marca(texto->FieldByName("MENSAGEM")->AsString()))},
                  {"CHAVE", Variant(StrToFloatDef(Chave, 0))},
                  {"CODIGO_EMPRESA", CodigoEmpresa}});
      ExecutaSQL(kInsereAnexo, {{"ID_NOTIFICACAO", Variant(id)},
                                {"ANEXO", Variant(anexo)},
                                {"NOME_ARQUIVO", Variant(ExtractFileName(Arquivo))}});
    });
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    // The error ends here, so the caller goes on to the customer's next address.
    c_.exibirLog(std::string("ocorreu um erro e não foi possível gerar na Notificação o Layout da "
                             "Expedição Verifique: ") +
                     e.what(),
                 clRed);
  }
}

}  // namespace vorta
