// Sending a coupon to the manager, reading its answers into the coupon's
// situation, resolving, discarding and re-sending it, and the coupon's
// operation log.
#include <algorithm>

#include "edocs/console/U_eDoc.h"
#include "edocs/nfce_sat/NFCeTransmissao.h"
#include "frame/Rotinas.h"
#include "frame/RotinasCodificacao.h"
#include "frame/RotinasTexto.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/os/Files.h"
#include "platform/os/KeyStore.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

constexpr const char* kChaveConfiguracao = "Software\\Corvella\\Vorta\\PDV";
constexpr const char* kNomeConexao = "DBXConnection";
const std::string kTracosEnvio(40, '-');

constexpr const char* kSqlNFCe = R"sql(
SELECT SITUACAO, CHAVE_ACESSO, NUMERO_CUPOM, CRIACAO_USER, TIPO_EMISSAO_NFCE,
       SITUACAO_CUPOM_IGNORADO, ID_CUPOM
  FROM VORTA_PDV.CUPOM
 WHERE ID_CUPOM = :P_ID_CUPOM
)sql";

// The sale point's parameters; sale point 0 stands for any of the company's.
constexpr const char* kSqlParametrosNFCeDBE = R"sql(
SELECT P.EDOC_USUARIO, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_SENHA, P.EDOC_SERIE_SCAN,
       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, P.VERSAO_XML_NFCE, P.VERSAO_XML,
       VORTA_PDV.SO_NUMERO(E.CNPJ) CNPJ, P.IMPRESSORAS_EDOC, PDV.NFCE_IMPRESSORA,
       PDV.FORMA_IMPRESSAO, PDV.SERIE_NOTA, VE.SERIE_NFE, PDV.CONTINGENCIA_FORMA,
       CASE WHEN NVL(PDV.TIPO_EMISSAO_CONTINGENCIA, 0) = 0 THEN 9 ELSE PDV.TIPO_EMISSAO_CONTINGENCIA END TIPO_EMISSAO_CONTINGENCIA,
       NVL(PDV.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema') CONTINGENCIA_MOTIVO
  FROM VORTA_PDV.PARAMETROS P
  JOIN VORTA_PDV.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  LEFT JOIN VORTA_PDV.PDV PDV ON PDV.CODIGO_EMPRESA = P.CODIGO_EMPRESA
                             AND (PDV.SEQUENCIAL_PDV = :SEQUENCIAL_PDV OR :SEQUENCIAL_PDV = 0)
  LEFT JOIN VORTA_PDV.PARAMETROS_VENDA VE ON VE.CODIGO_EMPRESA = P.CODIGO_EMPRESA
 WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA
 ORDER BY PDV.SEQUENCIAL_PDV
)sql";

// A coupon that already has an ID_TRANSMITIDO keeps its emission type; for it the update matches
// no row and raises no error.
constexpr const char* kSqlTipoEmissaoCupom = R"sql(
UPDATE VORTA_PDV.CUPOM SET TIPO_EMISSAO_NFCE = :P_ID_EMISSAO_CUPOM
 WHERE ID_CUPOM = :P_ID_CUPOM AND NVL(ID_TRANSMITIDO, 0) = 0
)sql";

// A coupon issued in an earlier month keeps its date.
constexpr const char* kSqlDataEmissaoCupom = R"sql(
BEGIN
  UPDATE VORTA_PDV.CUPOM SET DATA_EMISSAO = SYSDATE
   WHERE ID_CUPOM = :P_ID_CUPOM
     AND TO_CHAR(DATA_EMISSAO, 'MM/YYYY') = TO_CHAR(SYSDATE, 'MM/YYYY')
     AND DATA_AUTORIZACAO IS NULL;
  COMMIT;
END;
)sql";

constexpr const char* kSqlSituacaoCupom = R"sql(
SELECT SITUACAO FROM VORTA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM
)sql";

// NFC-e and NF-e batches are numbered from separate sequences. NEXTVAL uses up its number even
// when the send later fails, so gaps in the batch numbers are normal.
constexpr const char* kSqlLoteNFCe = R"sql(
SELECT VORTA_PDV.SQ_NUMERO_LOTE_NFCE.NEXTVAL FROM DUAL
)sql";

constexpr const char* kSqlLoteNFe = R"sql(
SELECT VORTA_PDV.SQ_NUMERO_LOTE_NFE.NEXTVAL FROM DUAL
)sql";

constexpr const char* kSqlGravarTX2 = R"sql(
UPDATE VORTA_PDV.CUPOM SET VORTA_PDV.CUPOM.TXT2 = :PTXT2 WHERE VORTA_PDV.CUPOM.ID_CUPOM = :PID_CUPOM
)sql";

constexpr const char* kSqlDescricaoSituacao = R"sql(
SELECT SUBSTR(VORTA_PDV.DESCRICAO_SITUACAO(:SITUACAO), 1, 100) DESCRICAO_SITUACAO FROM DUAL
)sql";

// The block commits by itself, which would also end a transaction already open on the same
// connection. Don't run it inside NaTransacao together with updates that must be undone as a
// group.
constexpr const char* kSqlCupomAutorizado = R"sql(
BEGIN
  UPDATE VORTA_PDV.CUPOM
     SET SITUACAO = 'A', NUMERO_PROTOCOLO = :PROTOCOLO, DATA_AUTORIZACAO = :DATA_AUTORIZACAO,
         CHAVE_ACESSO = :CHAVE_ACESSO
   WHERE ID_CUPOM = :P_ID_CUPOM;
  COMMIT;
END;
)sql";

constexpr const char* kSqlCupomSituacao = R"sql(
BEGIN
  UPDATE VORTA_PDV.CUPOM SET SITUACAO = :SITUACAO WHERE ID_CUPOM = :P_ID_CUPOM;
  COMMIT;
END;
)sql";

// The receipts of a coupon paid with an active form of SEFAZ code 05 go back
// to be sent again with the cancellation.
constexpr const char* kSqlCupomCancelado = R"sql(
BEGIN
  UPDATE VORTA_PDV.CUPOM
     SET SITUACAO = 'C', CANCELAMENTO_DATA = TO_DATE(:DATA, 'DD/MM/YYYY HH24:MI:SS'),
         CANCELAMENTO_MOTIVO = :MOTIVO, CANCELAMENTO_USER = :USUARIO, SITUACAO_WS_OFFLINE = 'P'
   WHERE ID_CUPOM = :P_ID_CUPOM;
  UPDATE VORTA_PDV.CUPOM_RECEBIMENTO SET RECEBIMENTO_ENVIADO = 0
   WHERE ID_CUPOM = :P_ID_CUPOM
     AND EXISTS (SELECT 1 FROM VORTA_PDV.FORMA_PAGAMENTO F
                  WHERE F.ATIVO = 1 AND F.CODIGO_FORMA_PGTO_SEFAZ = '05');
END;
)sql";

// Touches the row only while the flag is 1, so repeating it changes nothing.
constexpr const char* kSqlRejeicao = R"sql(
UPDATE VORTA_PDV.CUPOM SET RESOLVER_CONTINGENCIA_OFFLINE = 0
 WHERE RESOLVER_CONTINGENCIA_OFFLINE = 1 AND ID_CUPOM = :ID_CUPOM
)sql";

constexpr const char* kSqlXMLRetorno = R"sql(
UPDATE VORTA_PDV.CUPOM SET XML_SEFAZ = :XML_SEFAZ, RETORNO_SEFAZ = :RETORNO_SEFAZ
 WHERE ID_CUPOM = :ID_CUPOM
)sql";

constexpr const char* kSqlDataServidor = R"sql(
SELECT SYSDATE DATA FROM DUAL
)sql";

constexpr const char* kSqlLogVenda = R"sql(
SELECT LOG_OPERACAO_VENDA FROM VORTA_PDV.CUPOM WHERE ID_CUPOM = :P_ID_CUPOM
)sql";

constexpr const char* kSqlGravarLogVenda = R"sql(
UPDATE VORTA_PDV.CUPOM SET LOG_OPERACAO_VENDA = :P_DESCRICAO_LOG WHERE VORTA_PDV.CUPOM.ID_CUPOM = :P_ID_CUPOM
)sql";

constexpr const char* kSqlGravarLogEnvio = R"sql(
UPDATE VORTA_PDV.CUPOM SET LOG_OPERACAO_ENVIO = :P_DESCRICAO_LOG WHERE VORTA_PDV.CUPOM.ID_CUPOM = :P_ID_CUPOM
)sql";

// LeRetornoConsultaNFCe reads the answer by position in this same order. Adding, removing or
// moving a name here needs the same change there, and xmldestinatario has to stay last because it
// takes all the remaining text.
constexpr const char* kCamposConsulta =
    "nprotenvio,chave,cstat,xmotivo,situacao,envemail,email,dtCancelamento,dtAutorizacao,nnf,"
    "serie,nprotcanc,xmldestinatario";

// Gives a query tied to the coupon connection but not yet open. It calls ConexaoCupom, so the
// connection is made or looked up as soon as a query is built, even in the constructor of
// TNFCeTransmissao.
Owned<TQuery> QueryCupom(const char* sql) {
  auto q = Create<TQuery>();
  q->SetDatabase(&ConexaoCupom());
  q->SQL.SetText(sql);
  return q;
}

bool ContemEnvio(const std::string& texto, const std::string& parte) {
  return texto.find(parte) != std::string::npos;
}

std::string VerboEnvio(TTipoEnvioNFCe tipo) {
  return tipo == TTipoEnvioNFCe::teNFCE ? "nfce" : "nfe";
}
std::string Palavra(TTipoEnvioNFCe tipo) { return tipo == TTipoEnvioNFCe::teNFCE ? "NFCe" : "NFe"; }

}  // namespace

// Returns the query already open and placed on its first row, and the caller owns it. Database
// errors pass through, so callers that want their own message wrap the call.
Owned<TQuery> AbreQueryCupom(const char* sql,
                             const std::vector<std::pair<std::string, Variant>>& parametros) {
  auto q = QueryCupom(sql);
  for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
  q->Open();
  return q;
}

// Adds no commit: whether a change is kept at once or with others depends on the statement's own
// COMMIT and on the transaction open at the time.
void ExecutaSQLCupom(const char* sql,
                     const std::vector<std::pair<std::string, Variant>>& parametros) {
  auto q = QueryCupom(sql);
  for (const auto& [nome, valor] : parametros) q->ParamByName(nome).SetValue(valor);
  q->ExecSQL();
}

std::string ReplaceCaracteres(const std::string& value) {
  // Both lists in the same order; a letter listed twice takes its first place.
  static const std::vector<std::string> de = {"á", "ç", "é", "í", "ó", "ú", "à", "è", "ì", "ò", "ù",
                                              "â", "ê", "î", "ô", "û", "ã", "õ", "Ë", "Ü", "Á", "Ç",
                                              "É", "Í", "Ó", "Ú", "À", "È", "Ì", "Ò", "Ù", "Â", "Ê",
                                              "Î", "Ô", "Û", "Ã", "Õ", "Ë", "Ü", "º", "ª"};
  static const std::string para = "aceiouaeiouaeiouaoeuACEIOUAEIOUAEIOUAOEU..";
  std::string r;
  // Works on bytes, since an accented letter may take more than one: a match moves i on by the
  // length of the entry and adds one plain letter. "Não" becomes "Nao", and a byte that starts no
  // entry is copied unchanged. The k-th entry pairs with the k-th character of para, so both lists
  // must keep the same length.
  for (size_t i = 0; i < value.size();) {
    bool trocado = false;
    for (size_t k = 0; k < de.size() && !trocado; ++k)
      if (value.compare(i, de[k].size(), de[k]) == 0) {
        r += para[k];
        i += de[k].size();
        trocado = true;
      }
    if (!trocado) r += value[i++];
  }
  return r;
}

// Gives the session's connection named kNomeConexao, making it on the first call. With
// "BancoCupom" configured it is a connection of its own to that server; without it the host's
// handle is shared.
TDatabase& ConexaoCupom() {
  if (TDatabase* existente = Session().FindDatabase(kNomeConexao)) {
    // A connection with its own server name can be reopened here after a drop. The one sharing the
    // host's handle has no server name set, so it is returned as it stands.
    if (!existente->Connected() && !existente->Params.Value("SERVER NAME").empty())
      existente->Open();
    return *existente;
  }
  TDatabase& base = *DataModule_Library->Database1;
  TDatabase* conexao = make<TDatabase>(DataModule_Library, kNomeConexao);
  conexao->SetDatabaseName(kNomeConexao);
  const std::string arquivo = Trim(KeyStore().ReadString(kChaveConfiguracao, "BancoCupom", ""));
  if (arquivo.empty()) {
    // The host's connection serves the coupons too: same database, and a
    // transaction the caller opened on it is joined.
    if (!base.Connected()) base.Open();
    conexao->SetHandle(base.Handle());
  } else {
    conexao->Params.SetValue("SERVER NAME", arquivo);
    // Just the server differs: the user name and options are taken from the host's connection, so
    // a change to those reaches the coupon database too.
    conexao->Params.SetValue("USER NAME", base.Params.Value("USER NAME"));
    conexao->Options = base.Options;
    conexao->Open();
  }
  return *conexao;
}

TNFCeTransmissao::TNFCeTransmissao(TF_eDoc& console)
    : console_(console),
      manager_(console.Manager),
      Q_NFCe_(QueryCupom(kSqlNFCe)),
      Q_Parametros_NFCe_DBE_(QueryCupom(kSqlParametrosNFCeDBE)) {}

TNFCeTransmissao::~TNFCeTransmissao() = default;

std::string TNFCeTransmissao::GetNomeDiretorioTemp() { return Folders::TempFolder(); }

std::string TNFCeTransmissao::ArquivoTemporarioChave(const std::string& chave,
                                                     const std::string& extensao) {
  // Keeping the digits alone leaves out letters and path characters, so "NFe3524" with ".pdf"
  // gives "3524.pdf". The name is joined directly to the folder, which must therefore end in a
  // separator.
  const std::string nome = SomenteNumeros(chave);
  if (nome.empty()) throw Exception("Documento sem chave de acesso.");
  return GetNomeDiretorioTemp() + nome + extensao;
}

// Takes the time from the database so that authorisation and cancellation dates don't depend on
// the clock of the machine at the sale point.
TDateTime TNFCeTransmissao::fDataServidor() {
  try {
    auto q = AbreQueryCupom(kSqlDataServidor, {});
    return q->Fields(0)->AsDateTime();
  } catch (const std::exception&) {
    throw Exception("Erro ao buscar a Data Servidor");
  }
}

void TNFCeTransmissao::abrirParametrosNFCe() {
  TQuery& q = *Q_Parametros_NFCe_DBE_;
  // The query is closed before its parameters change, then opened for the current company and sale
  // point. With sale point 0 several rows can come back, and readers see the first, the lowest
  // SEQUENCIAL_PDV.
  q.Close();
  q.ParamByName("CODIGO_EMPRESA").SetValue(Variant(empresa_));
  q.ParamByName("SEQUENCIAL_PDV").SetValue(Variant(sequencialPDV_));
  q.Open();
}

// Has to run before anything is sent, consulted or printed: it fills the manager's connection,
// opens the parameter row that printing reads, and sets the origin that decides whether log lines
// are stored.
void TNFCeTransmissao::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao,
                                               double Sequencial_PDV,
                                               TOrigemEnvio_Log Origem_Envio_log) {
  FtipoConexao = tipoConexao;
  empresa_ = empresa;
  sequencialPDV_ = Sequencial_PDV;
  TQuery* q;
  if (tipoConexao == TTipoConexao::tcDBE) {
    abrirParametrosNFCe();
    q = Q_Parametros_NFCe_DBE_.get();
  } else {
    console_.abrirParametros(Variant(empresa));
    q = console_.Q_Parametros;
    // The text and the printing still read the sale point's row.
    abrirParametrosNFCe();
  }
  // Without a parameter row the method ends here without an error, and the manager and the log
  // origin keep their earlier values.
  if (q->IsEmpty()) return;
  TManagerEdoc::Conexao c;
  c.Host = q->FieldByName("EDOC_HOST")->AsString();
  c.Porta = q->FieldByName("EDOC_PORTA")->AsString();
  c.Grupo = q->FieldByName("EDOC_GRUPO")->AsString();
  c.Usuario = q->FieldByName("EDOC_USUARIO")->AsString();
  c.Senha = q->FieldByName("EDOC_SENHA")->AsString();
  c.Delimitador = q->FieldByName("EDOC_DELIMITADOR")->AsString();
  c.Cnpj = q->FieldByName("CNPJ")->AsString();
  // All the required values are tested before Configura is called, so a missing one leaves the
  // manager with its previous connection and not with half of a new one.
  if (Trim(c.Host).empty()) throw Exception("Atenção! Host não configurado!");
  if (Trim(c.Porta).empty()) throw Exception("Atenção! Porta não configurada!");
  if (Trim(c.Grupo).empty()) throw Exception("Atenção! Grupo não configurado!");
  if (Trim(c.Usuario).empty()) throw Exception("Atenção! Usuario não configurado!");
  if (Trim(c.Senha).empty()) throw Exception("Atenção! Senha não configurada!");
  if (Trim(c.Delimitador).empty()) throw Exception("Atenção! Delimitador não configurado!");
  manager_.Configura(c);
  fOrigemEnvioNota = Origem_Envio_log;
}

double TNFCeTransmissao::GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio) {
  auto q = AbreQueryCupom(TipoEnvio == TTipoEnvioNFCe::teNFCE ? kSqlLoteNFCe : kSqlLoteNFe, {});
  return q->Fields(0)->AsFloat();
}

// Loads the row shared by ReenviarNFCe, EnviarNFCe, validarSituacaoEnvioCupom and enviarLote. It
// is a snapshot: an update made by another query shows here only after this method runs again.
void TNFCeTransmissao::abrirQ_NFCe(double idCupom) {
  Q_NFCe_->Close();
  Q_NFCe_->ParamByName("P_ID_CUPOM").SetValue(Variant(idCupom));
  Q_NFCe_->Open();
}

// ---- the log -----------------------------------------------------------------------------

void TNFCeTransmissao::log(TRichEdit* mmFita, const std::string& texto, double idCupom, int cor,
                           bool negrito) {
  // The colour is set before RegistrarLogNFCe adds the line and put back after it, so a red or
  // green line doesn't tint what follows.
  if (mmFita) {
    mmFita->SelAttributes.Color = static_cast<TColor>(cor);
    mmFita->SelAttributes.Bold = negrito;
  }
  RegistrarLogNFCe(texto, mmFita, idCupom);
  if (mmFita) {
    mmFita->SelAttributes.Color = clBlack;
    mmFita->SelAttributes.Bold = false;
  }
}

void TNFCeTransmissao::RegistrarLogNFCe(const std::string& Ocorrencia, TRichEdit* mmFita,
                                        double idCupom) {
  // The text "Gravar" is a command, not a message: it stores the tape whatever the origin is, and
  // adds no line to it.
  const bool gravar = Ocorrencia == "Gravar";
  const bool grava = fOrigemEnvioNota == TOrigemEnvio_Log::oePDV ||
                     fOrigemEnvioNota == TOrigemEnvio_Log::oeThreadEnvio || gravar;
  // Lines are stored for the sale point and the sending thread, or on "Gravar", and an id of zero
  // or less is never written. Callers pass 0 when a line is meant for the screen alone.
  if (grava && idCupom > 0) {
    try {
      if (mmFita) {
        // The whole tape is written each time, replacing the stored text. The new line is added
        // further down, after this write, so it enters the stored log with the next call; a
        // closing "Gravar" stores the tape complete.
        std::string texto = mmFita->Lines.Text();
        // The management console starts from a tape of its own, so a plain write would wipe out
        // what the sale point had logged. The stored text is put first, with a line break added if
        // it lacks one.
        if (fOrigemEnvioNota == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) {
          auto q = AbreQueryCupom(kSqlLogVenda, {{"P_ID_CUPOM", Variant(idCupom)}});
          std::string anterior =
              q->IsEmpty() ? std::string() : q->FieldByName("LOG_OPERACAO_VENDA")->AsString();
          if (!anterior.empty() && anterior.back() != '\n') anterior += "\r\n";
          texto = anterior + texto;
        }
        ExecutaSQLCupom(kSqlGravarLogVenda,
                        {{"P_DESCRICAO_LOG", Variant(texto)}, {"P_ID_CUPOM", Variant(idCupom)}});
      } else {
        // With no tape there is no running text to store, so the single message replaces the
        // content of LOG_OPERACAO_ENVIO.
        ExecutaSQLCupom(kSqlGravarLogEnvio, {{"P_DESCRICAO_LOG", Variant(Ocorrencia)},
                                             {"P_ID_CUPOM", Variant(idCupom)}});
      }
    } catch (const std::exception& e) {
      throw Exception("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: " +
                      std::string(e.what()));
    }
  }
  if (mmFita && !gravar) {
    mmFita->AddLine("   " + Ocorrencia);
    // Lets the window repaint during a long operation. Other interface events can run here as
    // well, so callers must expect user actions between two log lines.
    Application().ProcessMessages();
  }
}

// ---- situations ----------------------------------------------------------------------------

std::string TNFCeTransmissao::descricaoSituacaoCupom(const std::string& situacao) {
  try {
    auto q = AbreQueryCupom(kSqlDescricaoSituacao, {{"SITUACAO", Variant(situacao)}});
    return q->FieldByName("DESCRICAO_SITUACAO")->AsString();
  } catch (const std::exception& e) {
    // A failed lookup gives a warning and an empty description instead of an exception, so reading
    // the manager's answer goes on without this display text.
    MessageDlg("Ocorreu o seguinte erro ao buscar a situação da NFCe:" + std::string(e.what()),
               mtWarning, {mbOK});
    return {};
  }
}

void TNFCeTransmissao::setarCupomAutorizado(const TRetornoManager& r) {
  try {
    // The answer's authorisation date is used when there is one, and the database time otherwise.
    // A date that can't be converted throws, and the coupon row stays unchanged.
    TDateTime data =
        Trim(r.dataAutorizacao).empty() ? fDataServidor() : StrToDateTime(r.dataAutorizacao);
    ExecutaSQLCupom(kSqlCupomAutorizado, {{"PROTOCOLO", Variant(r.protocolo)},
                                          {"DATA_AUTORIZACAO", Variant(data)},
                                          {"CHAVE_ACESSO", Variant(r.chaveAcesso)},
                                          {"P_ID_CUPOM", Variant(r.id_documento)}});
  } catch (const std::exception& e) {
    throw Exception("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: " +
                    std::string(e.what()));
  }
}

namespace {

// Shared by the four situation setters. The statement commits at once, so each change of situation
// holds even if a later step of the send fails.
void SetaSituacao(double idCupom, const char* situacao, const std::string& erro) {
  try {
    ExecutaSQLCupom(kSqlCupomSituacao,
                    {{"SITUACAO", Variant(situacao)}, {"P_ID_CUPOM", Variant(idCupom)}});
  } catch (const std::exception& e) {
    throw Exception(erro + "\r" + e.what());
  }
}

}  // namespace

void TNFCeTransmissao::setarCupomDenegado(double idCupom) {
  SetaSituacao(idCupom, "G", "Problemas ao setar a situação da NFCe para Denegada!");
}
void TNFCeTransmissao::setarCupomDigitacao(double idCupom) {
  SetaSituacao(idCupom, "D", "Problemas ao setar a situação da NFCe para Digitação");
}
void TNFCeTransmissao::setarCupomProcessamento(double idCupom) {
  SetaSituacao(idCupom, "P", "Problemas ao setar a situação da NFCe para Em Processamento!");
}
void TNFCeTransmissao::marcarNFCeNaoTransmitida(double idCupom) {
  SetaSituacao(idCupom, "B", "Problemas ao setar a situação da NFCe para Não Transmitido");
}

// Unlike the other setters this one doesn't commit, because cancelling changes the coupon and its
// receipts together. Callers have to wrap it in NaTransacao, and data must follow the DD/MM/YYYY
// HH24:MI:SS mask.
void TNFCeTransmissao::setarCupomCancelado(double idCupom, const std::string& data,
                                           const std::string& motivo, const std::string& usuario) {
  ExecutaSQLCupom(kSqlCupomCancelado, {{"DATA", Variant(data)},
                                       {"MOTIVO", Variant(motivo)},
                                       {"USUARIO", Variant(usuario)},
                                       {"P_ID_CUPOM", Variant(idCupom)}});
}

// ---- answers -------------------------------------------------------------------------------

std::string TNFCeTransmissao::removerCDATA(const std::string& texto) {
  std::string r = texto;
  // The mark is expected at the start of the text: 9 is the length of "<![CDATA[", and the tested
  // "<" after it already belongs to the XML. "<![CDATA[<a/>]]>" ends up as "<a/>", and text
  // without the marks comes back unchanged.
  if (ContemEnvio(UpperCase(r), "<![CDATA[<")) r = r.substr(std::min<size_t>(9, r.size()));
  const std::string marcador = "\\\\linedelimiter]]>";
  // The long marker ends in "]]>" itself, so it has to go first; removing the plain "]]>" before
  // it would leave its word behind in the XML.
  if (size_t p = r.find(marcador); p != std::string::npos) r.erase(p, marcador.size());
  if (size_t p = r.find("]]>"); p != std::string::npos) r.erase(p, 3);
  return r;
}

void TNFCeTransmissao::lerRetornoConsultaNFCe(const std::string& resposta, TRetornoManager& r,
                                              double idCupom) {
  LeRetornoConsultaNFCe(resposta, manager_.Delimitador(), r);
  r.id_documento = idCupom;
  // Runs after the situation has been reduced to its letter, since the database function is given
  // that value. An empty situation skips the lookup.
  if (!r.situacao.empty()) r.descricaoSituacao = descricaoSituacaoCupom(r.situacao);
}

void TNFCeTransmissao::LeRetornoConsultaNFCe(const std::string& resposta, const std::string& d,
                                             TRetornoManager& r) {
  std::string resto = resposta;
  // Cuts the next field off the front of resto. Once no delimiter is left it returns what remains
  // and then empty strings, so a short answer leaves the later fields empty instead of failing.
  // With an empty delimiter the whole answer lands in protocolo.
  auto proximo = [&]() {
    size_t p = d.empty() ? std::string::npos : resto.find(d);
    std::string campo = resto.substr(0, p);
    resto = p == std::string::npos ? std::string() : resto.substr(p + d.size());
    return campo;
  };
  // These calls must stay in the order of kCamposConsulta. With "|" as delimiter,
  // "77|3524|100|Ok|AUTORIZADA" gives protocol 77, key 3524, code 100, description "Ok" and
  // situation "AUTORIZADA", which becomes "A" below.
  r.protocolo = proximo();
  r.chaveAcesso = proximo();
  r.codigoRetorno = proximo();
  r.descricaoRetorno = proximo();
  r.situacao = proximo();
  r.eMailEnviado = proximo();
  r.destinatariosEmail = proximo();
  r.dataCancelamento = proximo();
  r.dataAutorizacao = proximo();
  r.numero_documento = proximo();
  r.serie_documento = proximo();
  r.protocoloCancelamento = proximo();
  // The XML is not cut by the delimiter, so one found inside it does no harm.
  if (!Trim(resto).empty()) r.xmlDestinatario = resto;
  // The check digit is the last digit of the key.
  r.digitoChaveAcesso =
      r.chaveAcesso.empty() ? std::string() : r.chaveAcesso.substr(r.chaveAcesso.size() - 1);

  // Turns the manager's words into the letters stored in CUPOM.SITUACAO. Words not listed, such as
  // "ENVIADA", "RECEBIDA" or "REGISTRADA", stay as they are, and later methods test for them in
  // full.
  const std::string sit = UpperCase(r.situacao);
  if (sit == "AUTORIZADA")
    r.situacao = "A";
  else if (sit == "CANCELADA")
    r.situacao = "C";
  else if (sit == "DENEGADA")
    r.situacao = "G";
  else if (sit == "REJEITADA" || sit == "INUTILIZADA")
    r.situacao = "D";

  // Some descriptions mean the outcome isn't settled yet, and they override the letter just found.
  // A "REJEITADA" whose reason contains "DUPLICIDADE" first becomes "D" and then "P", so the
  // coupon goes on to be resolved instead of discarded.
  const std::string motivo = AnsiUpperCase(r.descricaoRetorno);
  bool processando = false;
  for (const char* marca :
       {"INDEVIDO", "EXISTE NFE JA AUTORIZADO", "LOTE EM PROCESSAMENTO", "DUPLICIDADE",
        "INVALIDCONTENTTYPE", "OPERATION TIMED OUT", "NAO CONSTA NA BASE DE DADOS DA SEFAZ",
        "NÃO CONSTA NA BASE DE DADOS DA SEFAZ", "ENVIADA", "ENVIADO"})
    processando = processando || ContemEnvio(motivo, marca);
  // The blank stands for an empty situation, so that a "NULL" description with no situation
  // becomes "P" too. With "A", "C" or "G" the word "NULL" changes nothing.
  const char inicial = r.situacao.empty() ? ' ' : r.situacao[0];
  if (processando ||
      (ContemEnvio(motivo, "NULL") && inicial != 'A' && inicial != 'C' && inicial != 'G'))
    r.situacao = "P";
}

// Reads the consult's answer into r and then adjusts it for the contingency mode. An error while
// reading is rethrown with a general warning in front of it.
void TNFCeTransmissao::interpretarRetornoNFCe(const std::string& resposta, TRetornoManager& r,
                                              const std::string& modo, TTipoEnvioNFCe tipo,
                                              double idCupom) {
  try {
    const std::string texto = UpperCase(resposta);
    // Whether the coupon counts as issued in contingency depends on the mode: three modes need
    // certain words in the answer, while "FSDA" and "Contingencia Offline" count without looking
    // at it. A normal send leaves the flag false.
    bool contingencia = false;
    if (modo == "FS-DA")
      contingencia = ContemEnvio(texto, "REGISTRADA") && ContemEnvio(texto, "999");
    else if (modo == "DPEC")
      contingencia =
          ContemEnvio(texto, "DPEC") && ContemEnvio(texto, "124") && ContemEnvio(texto, "RECEBIDO");
    else if (modo == "OFFLINE")
      contingencia = ContemEnvio(texto, "REGISTRADA");
    else if (modo == "FSDA" || modo == "Contingencia Offline")
      contingencia = true;
    TRetornoManager lido;
    lerRetornoConsultaNFCe(resposta, lido, idCupom);
    r = TRetornoManager();
    r.protocolo = lido.protocolo;
    r.chaveAcesso = lido.chaveAcesso;
    r.digitoChaveAcesso = lido.digitoChaveAcesso;
    r.codigoRetorno = lido.codigoRetorno;
    r.descricaoRetorno = lido.descricaoRetorno;
    r.situacao = lido.situacao;
    r.descricaoSituacao = lido.descricaoSituacao;
    r.eMailEnviado = lido.eMailEnviado;
    r.destinatariosEmail = lido.destinatariosEmail;
    r.dataCancelamento = lido.dataCancelamento;
    r.dataAutorizacao = lido.dataAutorizacao;
    r.serie_documento = lido.serie_documento;
    r.numero_documento = lido.numero_documento;
    r.xmlDestinatario = lido.xmlDestinatario;
    r.id_documento = idCupom;
    if (contingencia) {
      if (modo == "FS-DA") {
        r.codigoRetorno = "999";
      } else if (modo == "DPEC") {
        r.codigoRetorno = "124";
      } else if (modo == "OFFLINE") {
        // An offline coupon that the manager registered turns from "REGISTRADA" into "R".
        // atualizarSituacaoCupom then stores it as "D", while enviarLote treats "R" as issued when
        // forma.codigo is not 1, and so prints it.
        r.situacao = "R";
        r.descricaoSituacao = "Em Digitação";
      } else if (r.situacao != "REGISTRADA") {
        r.situacao = "P";
        r.descricaoSituacao = "Processamento";
      }
      r.descricaoRetorno = std::string(tipo == TTipoEnvioNFCe::TeNFE ? "NFe" : "NFCe") +
                           " emitida em Contingência " + modo;
      r.descricaoFormaEmissao = modo;
    }
  } catch (const std::exception& e) {
    throw Exception("Atenção! O Manager eDoc encontrou problemas com esta NFCe! Verifique! \r" +
                    std::string(e.what()));
  }
}

// Turns the situation read from the manager into changes on the coupon row. A situation not
// listed, such as "C", changes nothing here; cancellations are written by CancelarNFCe and
// ReenviarNFCe.
void TNFCeTransmissao::atualizarSituacaoCupom(TRetornoManager& r, TRichEdit* mmFita,
                                              TTipoEnvioNFCe tipo) {
  const std::string& s = r.situacao;
  if (s == "A") {
    setarCupomAutorizado(r);
  } else if (s == "G") {
    // A denied coupon also needs its protocol, date and key, which the authorised update writes
    // along with "A". The second call then puts "G" in place, so the order of these two must not
    // change.
    setarCupomAutorizado(r);
    setarCupomDenegado(r.id_documento);
  } else if (s == "P") {
    setarCupomProcessamento(r.id_documento);
  } else if (s == "D") {
    // The discard comes first and throws if the manager refuses it, so the coupon goes back to "D"
    // only after the manager has let go of the document.
    DescartarNFCe(r.id_documento, r.chaveAcesso, mmFita, tipo);
    setarCupomDigitacao(r.id_documento);
  } else if (s == "R" || s == "ENVIADA" || s == "RECEBIDA" || s == "REGISTRADA" || s.empty()) {
    setarCupomDigitacao(r.id_documento);
  }
}

void TNFCeTransmissao::GravarXMLRetornoSefaz(const std::string& XMLEnvio_RetornadoSEFAZ,
                                             const std::string& RetornoSEFAZ, double id_cupom) {
  try {
    // The XML is stored without its CDATA wrapping, while the full answer goes to RETORNO_SEFAZ
    // exactly as received.
    ExecutaSQLCupom(kSqlXMLRetorno, {{"XML_SEFAZ", Variant(removerCDATA(XMLEnvio_RetornadoSEFAZ))},
                                     {"RETORNO_SEFAZ", Variant(RetornoSEFAZ)},
                                     {"ID_CUPOM", Variant(id_cupom)}});
  } catch (const std::exception& e) {
    throw Exception("Ocorreu o seguinte erro ao gravar o XML de retorno: " + std::string(e.what()));
  }
}

void TNFCeTransmissao::TratarRejeicaoManagerNFCe(const std::string& retorno, double idCupom) {
  // The first text is written without accents, so it relies on ResolverNFCe having passed the
  // answer through ReplaceCaracteres: "Emissão" becomes "Emissao", and UpperCase then makes it
  // match.
  if (ContemEnvio(UpperCase(retorno), "DATA-HORA DE EMISSAO ATRASADA") ||
      ContemEnvio(UpperCase(retorno), "ESPDMANNFCESTANDBYEXCEPTION"))
    ExecutaSQLCupom(kSqlRejeicao, {{"ID_CUPOM", Variant(idCupom)}});
}

// Asks the manager for the document by key and replaces the whole of r with the answer. It writes
// nothing to the coupon row; callers do that with atualizarSituacaoCupom or a setter.
void TNFCeTransmissao::consultarNFCePorChave(const std::string& chave, TTipoEnvioNFCe tipo,
                                             TRetornoManager& r, double idCupom) {
  const bool nfce = tipo == TTipoEnvioNFCe::teNFCE;
  const std::string resposta = manager_.Get(
      "/ManagerAPIWeb/" + VerboEnvio(tipo) + "/consulta?limite=1&Campos=" + kCamposConsulta +
      "&Visao=" + (nfce ? "TspdNFCe" : "TspdNFe") + "&Filtro=chave=" + CodificaURL(chave));
  r = TRetornoManager();
  lerRetornoConsultaNFCe(resposta, r, idCupom);
  // Gives authorised documents a readable description whatever text came back. For an NFC-e, code
  // 150 adds that the authorisation was out of time; an NF-e gets the same words for 100 and 150.
  if (r.descricaoRetorno == "100" || r.codigoRetorno == "100" || r.codigoRetorno == "150") {
    if (!nfce)
      r.descricaoRetorno = "Autorizado o uso da NFe";
    else if (r.codigoRetorno != "150")
      r.descricaoRetorno = "Autorizado o uso da NFCe";
    else
      r.descricaoRetorno = "Autorizado o uso da NFCe, Autorização Fora Do Prazo";
  }
}

// ---- send ----------------------------------------------------------------------------------

bool TNFCeTransmissao::validarSituacaoEnvioCupom(const std::string& acao,
                                                 const TFormaEmissao& forma) {
  bool valido = true;
  const std::string situacao = Q_NFCe_->FieldByName("SITUACAO")->AsString();
  if (acao == "E" && situacao != "D") {
    MessageDlg(
        "Atenção! Somente é permitido enviar NFCe em Digitação!\rUtilize o botão resolver caso "
        "tenha NFCe em Processamento.",
        mtWarning, {mbOK});
    valido = false;
  } else if (acao == "R" && situacao != "P") {
    MessageDlg(
        "Atenção! Somente é permitido resolver NFCe em Processamento!\rUtilize o botão enviar "
        "caso tenha NFCe em Digitação.",
        mtWarning, {mbOK});
    valido = false;
  }
  // Tested apart from the situation, so the user can get both warnings in one attempt. Sends with
  // forma.codigo 1 need no reason.
  if (forma.codigo != 1 && Trim(forma.MotivoContingencia).empty()) {
    MessageDlg("Atenção! Informe o motivo da Contingência para prosseguir! ", mtWarning, {mbOK});
    valido = false;
  }
  return valido;
}

void TNFCeTransmissao::atualizarDataEmissaoCupom(double idCupom) {
  ExecutaSQLCupom(kSqlDataEmissaoCupom, {{"P_ID_CUPOM", Variant(idCupom)}});
}

void TNFCeTransmissao::gravarTX2Cupom(const std::vector<std::string>& texto, double idCupom) {
  try {
    std::string t;
    for (const std::string& l : texto) t += l + "\r\n";
    ExecutaSQLCupom(kSqlGravarTX2, {{"PTXT2", Variant(t)}, {"PID_CUPOM", Variant(idCupom)}});
  } catch (const std::exception&) {
    // The text is kept for support only; the send goes on without it.
  }
}

// Prepares the coupon, sends it through enviarLote and judges the result. A false result covers a
// refused precondition, a failure text naming an exception, and, with forma.codigo 1, a final
// situation other than "A" or "G".
bool TNFCeTransmissao::EnviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma,
                                  TTipoEnvioNFCe TipoEnvio) {
  abrirQ_NFCe(idCupom);
  if (ValorOuZero(Q_NFCe_->FieldByName("TIPO_EMISSAO_NFCE")->Value()) != forma.codigo)
    ExecutaSQLCupom(kSqlTipoEmissaoCupom, {{"P_ID_EMISSAO_CUPOM", Variant(forma.codigo)},
                                           {"P_ID_CUPOM", Variant(idCupom)}});
  atualizarDataEmissaoCupom(idCupom);
  if (!validarSituacaoEnvioCupom("E", forma)) return false;

  TRetornoManager retorno;
  // enviarLote doesn't throw for a failed send; it puts the error text in
  // retorno.descricaoRetorno, which is why the next line searches that text.
  if (TipoEnvio != TTipoEnvioNFCe::TeCFE) enviarLote(mmFita, forma, retorno, TipoEnvio, idCupom);
  if (ContemEnvio(retorno.descricaoRetorno, "Exception")) return false;
  // The situation is read again from the database, because Q_NFCe_ still holds the row as it was
  // before the send.
  auto q = AbreQueryCupom(kSqlSituacaoCupom, {{"P_ID_CUPOM", Variant(idCupom)}});
  const std::string situacao = q->FieldByName("SITUACAO")->AsString();
  return situacao == "A" || situacao == "G" || forma.codigo != 1;
}

// The NF-e built from a coupon differs in its verbs, words and log: it
// clears the console's progress, adds no order to ignore the manager's
// mode, and leaves the stand-by flag alone.
void TNFCeTransmissao::enviarLote(TRichEdit* mmFita, const TFormaEmissao& forma,
                                  TRetornoManager& retorno, TTipoEnvioNFCe tipo, double idCupom) {
  const bool nfce = tipo == TTipoEnvioNFCe::teNFCE;
  const std::string verbo = VerboEnvio(tipo), palavra = Palavra(tipo);
  if (!nfce) console_.limparLog();
  TRetornoManager r;
  try {
    // The coupon brings its own number, so a manager that numbers documents by itself would clash
    // with it; the send stops before a batch number is used.
    if (console_.consultarNumeracaoAutomatica(verbo) == "1")
      throw Exception(std::string("Atenção! Operação não permitida!\r    O ducumento ") +
                      (nfce ? "NFC-e" : "NF-e") +
                      " está com numeração\r      automática ativa no ManagerEdoc.");
    std::vector<std::string> texto = {"Formato=tx2",
                                      "NumLote=" + NumeroSQL(GerarNFCeNumeroLote(tipo))};
    log(mmFita, "", idCupom);
    log(mmFita, kTracosEnvio, idCupom);
    log(mmFita, nfce ? "Início do Envio da NFCe a SEFAZ" : "Início do Envio da NFe a SEFAZ",
        idCupom);
    log(mmFita, " ", idCupom);
    // Committed before the request goes out, so if the program or the network fails midway the
    // coupon is left in "P". ReenviarNFCe can then ask the manager what happened, instead of
    // sending it blindly a second time.
    setarCupomProcessamento(idCupom);

    TNFCe documento;
    documento.id_NFCe = idCupom;
    documento.TipoEnvio = tipo;
    montarNFCe(documento, mmFita);
    texto.insert(texto.end(), documento.NFCe.begin(), documento.NFCe.end());
    // The emission digit is the 35th of the key, index 34. A missing or shorter key gives "0",
    // which adds no order to ignore the mode.
    const std::string chave = Q_NFCe_->FieldByName("CHAVE_ACESSO")->AsString();
    // A coupon registered offline keeps its key's emission digit 9.
    const std::string digito = chave.size() >= 35 ? chave.substr(34, 1) : "0";
    if (nfce && digito == "9" && forma.codigo != 9) texto.push_back("ignorarmodo=true");
    gravarTX2Cupom(texto, idCupom);

    log(mmFita, "   Enviando arquivo...", idCupom);
    log(mmFita, "   Aguardando retorno da SEFAZ...", idCupom);
    const std::string envio = manager_.EnviaTexto(verbo, texto);
    // The situation comes from this second request, not from the answer to the send, which is kept
    // for its error text alone. Descending order puts the newest record of the key first.
    const std::string consulta = manager_.Get(
        "/ManagerAPIWeb/" + verbo + "/consulta?&Campos=" + std::string(kCamposConsulta) +
        "&Visao=" + (nfce ? "TspdNFCe" : "TspdNFe") + "&Filtro=chave=" + CodificaURL(chave) +
        "&Ordem=handle%20desc");
    log(mmFita, "   Processando retorno da SEFAZ...", idCupom);
    interpretarRetornoNFCe(consulta, r, forma.descricao, tipo, idCupom);
    // Stored before the situation is applied, because that step may discard the document and
    // throw; the answer is then still there to explain what happened.
    GravarXMLRetornoSefaz(r.xmlDestinatario, consulta, idCupom);
    atualizarSituacaoCupom(r, mmFita, tipo);
    // Comes after the situation has been written, so an error raised here ends the send without
    // losing what the manager reported.
    if (r.situacao != "A") manager_.validaException(nfce ? envio : r.descricaoRetorno + envio);

    const bool emitida =
        r.situacao == "A" || (forma.codigo != 1 && (r.situacao == "R" || r.situacao == "ENVIADA" ||
                                                    r.situacao == "REGISTRADA"));
    if (r.situacao == "A")
      log(mmFita, "   Autorizado o uso da " + palavra, idCupom, clGreen, true);
    else
      log(mmFita, "   " + r.descricaoRetorno, idCupom, emitida ? clGreen : clRed, true);
    // Printing is inside the try as well: a printer failure is logged in red and returned as the
    // description, but the situation already stored stays as it is.
    if (emitida) ImprimirNFe_NFCeManagerEdoc("", r.chaveAcesso, tipo, "I");
    if (nfce) retorno = r;
  } catch (const std::exception& e) {
    log(mmFita, "   " + std::string(e.what()), idCupom, clRed, true);
    // An NFC-e hands back the fields read so far along with the error. An NF-e returns the error
    // text alone, and its retorno stays untouched when the send succeeds.
    if (nfce) {
      exceptionStandBy = ContemEnvio(UpperCase(e.what()), "ESPDMANNFCESTANDBYEXCEPTION");
      retorno = r;
    }
    retorno.descricaoRetorno = e.what();
  }
  log(mmFita, " ", idCupom);
  log(mmFita, nfce ? "Término do Envio da NFCe a SEFAZ" : "Término do Envio da NFe a SEFAZ",
      idCupom);
  log(mmFita, kTracosEnvio, idCupom);
}

// ---- consult, resolve, discard, resend -------------------------------------------------------

TRetornoManager TNFCeTransmissao::ConsultarNFCe(double id_Cupom, const std::string& chave_Acesso,
                                                TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  // Id 0 shows the consult on the tape without storing it in the coupon's log.
  log(mmFita, kTracosEnvio, 0);
  log(mmFita, "Consultando NFCe...", 0);
  log(mmFita, "   Aguardando retorno da SEFAZ...", 0);
  TRetornoManager r;
  consultarNFCePorChave(chave_Acesso, TipoEnvio, r, id_Cupom);
  log(mmFita, "   " + r.descricaoRetorno, 0);
  log(mmFita, "Término da Consulta.", 0);
  log(mmFita, kTracosEnvio, 0);
  return r;
}

std::string TNFCeTransmissao::resolverManager(const std::string& chave, TTipoEnvioNFCe tipo) {
  // Returns the answer unchecked. ResolverNFCe needs the text even when it reports an error, so
  // the check is done there.
  return manager_.Post("/ManagerAPIWeb/" + VerboEnvio(tipo) + "/resolve", {{"chaveNota", chave}});
}

std::string TNFCeTransmissao::descartarManager(const std::string& chave, TTipoEnvioNFCe tipo) {
  try {
    std::string resposta =
        manager_.Post("/ManagerAPIWeb/" + VerboEnvio(tipo) + "/descarta", {{"chaveNota", chave}});
    manager_.validaException(resposta);
    return resposta;
  } catch (const std::exception& e) {
    // The prefix tells the user which step failed, since a discard is often run from inside a send
    // or a resolve.
    throw Exception("Problemas ao descartar no Manager e-Doc! " + std::string(e.what()));
  }
}

// Asks the manager to finish a document left halfway, then stores the resulting situation. If that
// fails the coupon goes back to "D" so it can be sent again. The result is the manager's answer
// without accents, or empty if the document wasn't resolvable or no answer came.
std::string TNFCeTransmissao::ResolverNFCe(double id_cupom, const std::string& chave_Acesso,
                                           TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  std::string resultado;
  log(mmFita, kTracosEnvio, id_cupom);
  log(mmFita, "Consultando a " + Palavra(TipoEnvio) + "...", id_cupom);
  TRetornoManager r;
  consultarNFCePorChave(chave_Acesso, TipoEnvio, r, id_cupom);
  const std::string& s = r.situacao;
  if (s != "P" && s != "REGISTRADA" && s != "ENVIADA" && s != "RECEBIDA" && s != "REJEITADA") {
    log(mmFita,
        "Somente os Cupons com a situação em: Processamento, Registrado, Enviado ou Recebido podem ser resolvidos!",
        id_cupom);
    log(mmFita, kTracosEnvio, id_cupom);
    return resultado;
  }
  try {
    log(mmFita, "Resolvendo...", id_cupom);
    Application().ProcessMessages();
    const std::string resposta = resolverManager(chave_Acesso, TipoEnvio);
    Application().ProcessMessages();
    // Set before the answer is checked, so an error answer still reaches the caller after the
    // catch; TratarRejeicaoManagerNFCe searches that text.
    resultado = ReplaceCaracteres(resposta);
    manager_.validaException(resposta);
    consultarNFCePorChave(chave_Acesso, TipoEnvio, r, id_cupom);
    atualizarSituacaoCupom(r, mmFita, TipoEnvio);
    log(mmFita, r.descricaoRetorno, id_cupom);
  } catch (const std::exception& e) {
    const std::string mensagem = e.what();
    log(mmFita, "   " + mensagem, id_cupom);
    exceptionStandBy = ContemEnvio(UpperCase(mensagem), "ESPDMANNFCESTANDBYEXCEPTION");
    // The discard is skipped when the manager doesn't know the document, is in contingency mode or
    // is in stand-by. Other errors try to discard it first, so the next send doesn't meet the old
    // record.
    if (!ContemEnvio(mensagem, "EspdManNFCeHandleNotFoundException") &&
        !ContemEnvio(mensagem, "O ManagerEdoc está em modo de contingência") &&
        !ContemEnvio(mensagem, "EspdManNFCeStandByException")) {
      try {
        DescartarNFCe(id_cupom, chave_Acesso, mmFita, TipoEnvio);
      } catch (const std::exception& d) {
        // A failed discard is only logged, so that the coupon still returns to "D" below.
        log(mmFita, "   " + std::string(d.what()), id_cupom);
      }
    }
    setarCupomDigitacao(id_cupom);
  }
  log(mmFita, kTracosEnvio, id_cupom);
  return resultado;
}

void TNFCeTransmissao::DescartarNFCe(double id_cupom, const std::string& chave_Acesso,
                                     TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio) {
  log(mmFita, kTracosEnvio, id_cupom);
  log(mmFita, "   Descartando " + Palavra(TipoEnvio) + "...", id_cupom);
  const std::string resposta = descartarManager(chave_Acesso, TipoEnvio);
  log(mmFita, "   " + resposta, id_cupom);
  manager_.validaException(resposta);
  log(mmFita, kTracosEnvio, id_cupom);
}

// Chooses what to do from the manager's situation, not the local one: bring the row up to date if
// it is authorised or cancelled, resolve it if it is pending, and send it again if the consult
// gives no situation. A coupon without a key returns false at once.
bool TNFCeTransmissao::ReenviarNFCe(double idCupom, TRichEdit* mmFita, const TFormaEmissao& forma,
                                    const std::string& UserName, TTipoEnvioNFCe TipoEnvio,
                                    int docPendente) {
  abrirQ_NFCe(idCupom);
  const std::string chave = Q_NFCe_->FieldByName("CHAVE_ACESSO")->AsString();
  if (chave.empty()) return false;
  const std::string propria = Q_NFCe_->FieldByName("SITUACAO")->AsString();
  TRetornoManager r;
  consultarNFCePorChave(chave, TipoEnvio, r, idCupom);
  // A copy, not a reference, because r is filled again further down while s goes on choosing the
  // branch.
  const std::string s = r.situacao;
  if (s == "A") {
    if (propria != "A") {
      log(mmFita,
          "O Cupom está AUTORIZADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.",
          idCupom);
      // Commits by itself, so it needs no transaction around it, unlike the cancellation in the
      // next branch.
      setarCupomAutorizado(r);
      log(mmFita, "Atualização realizada!", idCupom);
      log(mmFita, r.descricaoRetorno, idCupom);
    }
    return true;
  }
  if (s == "C") {
    log(mmFita,
        "O Cupom está CANCELADO na SEFAZ e no sistema não. Será feita a atualização da situação no sistema.",
        idCupom);
    if (propria != "C") {
      // The cancel statement has no commit of its own and changes two tables, so it needs the
      // transaction. The date is the text from the manager's answer and is read with the mask in
      // kSqlCupomCancelado.
      NaTransacao(ConexaoCupom(), [&] {
        setarCupomCancelado(idCupom, r.dataCancelamento, "Cancelamento da NFCe", UserName);
      });
      log(mmFita, "Atualização realizada!", idCupom);
      log(mmFita, r.descricaoRetorno, idCupom);
    }
    return false;
  }
  if (s == "RECEBIDA" || s == "ENVIADA" || s == "REGISTRADA" || s == "P") {
    const std::string resolve = ResolverNFCe(idCupom, chave, mmFita, TipoEnvio);
    if (docPendente == 1) TratarRejeicaoManagerNFCe(resolve, idCupom);
    // ResolverNFCe returns text and may have put the coupon back to "D" after an error. A fresh
    // consult settles which situation is stored and whether the coupon counts as authorised.
    consultarNFCePorChave(chave, TipoEnvio, r, idCupom);
    atualizarSituacaoCupom(r, mmFita, TipoEnvio);
    return r.situacao == "A";
  }
  if (!s.empty()) {
    consultarNFCePorChave(chave, TipoEnvio, r, idCupom);
    log(mmFita, r.descricaoRetorno, idCupom);
    return !ContemEnvio(UpperCase(r.descricaoRetorno), "EXCEPTION");
  }
  // EnviarNFCe accepts a coupon in "D" alone, so one left in "P" that has no situation at the
  // manager must go back first, or the resend would be refused.
  if (propria == "P") setarCupomDigitacao(idCupom);
  // Loaded again because the line above may have changed SITUACAO after the row was first read.
  abrirQ_NFCe(idCupom);
  if (Q_NFCe_->FieldByName("SITUACAO_CUPOM_IGNORADO")->AsString() == "N" &&
      Q_NFCe_->FieldByName("SITUACAO")->AsString() == "I") {
    marcarNFCeNaoTransmitida(idCupom);
    log(mmFita, "Documento Não encontrado. Cupom foi ANULADA", idCupom);
    return false;
  }
  return EnviarNFCe(idCupom, mmFita, forma, TipoEnvio);
}

}  // namespace vorta
