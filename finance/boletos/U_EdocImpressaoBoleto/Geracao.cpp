// The generation run: which titles, their numbers at the bank, the stored
// boleto of each and the merged print at the end.
#include <vector>

#include "finance/boletos/U_EdocImpressaoBoleto.h"
#include "finance/boletos/U_ValidacaoHomologacaoBoleto.h"
#include "frame/RotinasArquivos.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasSistema.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/os/Files.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// The block takes only the title's key and hands nothing back. The number has to be read
// afterwards from the title's NUMERO_TITULO_BANCO, which is what GeraNossoNumero does.
const char* const kSqlGeraNossoNumero = R"sql(
begin
  vorta_fin.pkg_titulo_receber.geranossonumero(:p_sequencial_titulo_receber);
end;
)sql";

const char* const kSqlTituloPossuiBoleto = R"sql(
SELECT 1 FROM VORTA_FIN.TITULO_RECEBER_BOLETO WHERE SEQUENCIAL_TITULO_RECEBER = :SEQ_BOLETO
)sql";

// A title can hold several stored boletos, because each generation inserts a row. Newest first
// matters: carregarBoleto reads only the first row.
const char* const kSqlCarregarBoleto = R"sql(
SELECT /*PRG# 0000*/ T.BOLETO_IMPRESSO, T.NOME_ARQUIVO FROM VORTA_FIN.TITULO_RECEBER_BOLETO T WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER ORDER BY T.DATA_CRIACAO DESC
)sql";

// Used in place of the insert when ID_SERASA_PEFIN_ITEM is set. It fills an existing item row, so
// no TITULO_RECEBER_BOLETO row arises and carregarBoleto finds nothing new for the title.
const char* const kSqlGravaBoletoSerasa = R"sql(
UPDATE vorta_fin.serasa_pefin_item
   SET BOLETO_IMPRESSO = :BOLETO_IMPRESSO, NOME_ARQUIVO = :NOME_ARQUIVO,
       LINHA_DIGITAVEL = :LINHA_DIGITAVEL, LINHA_INSTRUCAO_1 = :LINHA_INSTRUCAO_1,
       LINHA_INSTRUCAO_2 = :LINHA_INSTRUCAO_2, LINHA_INSTRUCAO_3 = :LINHA_INSTRUCAO_3,
       LINHA_INSTRUCAO_4 = :LINHA_INSTRUCAO_4, LINHA_INSTRUCAO_5 = :LINHA_INSTRUCAO_5,
       LINHA_INSTRUCAO_6 = :LINHA_INSTRUCAO_6, LINHA_INSTRUCAO_7 = :LINHA_INSTRUCAO_7,
       LINHA_INSTRUCAO_8 = :LINHA_INSTRUCAO_8, LOCAL_PAGAMENTO = :LOCAL_PAGAMENTO
 WHERE ID_SERASA_PEFIN_ITEM  = :ID_SERASA_PEFIN_ITEM
)sql";

// Adds a row and leaves earlier boletos of the same title in place. The bind names must match the
// pairs GravaBoleto builds. The key, user and creation date come from the database itself.
const char* const kSqlGravaBoleto = R"sql(
INSERT INTO VORTA_FIN.TITULO_RECEBER_BOLETO
  (ID_TITULO_RECEBER_BOLETO, SEQUENCIAL_TITULO_RECEBER, NOME_ARQUIVO, BOLETO_IMPRESSO,
   USUARIO_CRIACAO, DATA_CRIACAO, ORIGEM, VALOR_BOLETO, LINHA_INSTRUCAO_1, LINHA_INSTRUCAO_2,
   LINHA_INSTRUCAO_3, LINHA_INSTRUCAO_4, LINHA_INSTRUCAO_5, LINHA_INSTRUCAO_6, LINHA_INSTRUCAO_7,
   LINHA_INSTRUCAO_8, MENSAGEM_COMPLETA, JUSTIFICATIVA)
VALUES
  (VORTA_FIN.SQ_TITULO_RECEBER_BOLETO.NEXTVAL, :SEQUENCIAL_TITULO_RECEBER, :NOME_ARQUIVO,
   :BOLETO_IMPRESSO, USER, SYSDATE, :ORIGEM, :VALOR_BOLETO, :LINHA_INSTRUCAO_1,
   :LINHA_INSTRUCAO_2, :LINHA_INSTRUCAO_3, :LINHA_INSTRUCAO_4, :LINHA_INSTRUCAO_5,
   :LINHA_INSTRUCAO_6, :LINHA_INSTRUCAO_7, :LINHA_INSTRUCAO_8, :MENSAGEM_COMPLETA,
   :JUSTIFICATIVA)
)sql";

const char* const kSqlLinhaDigitavelTitulo = R"sql(
UPDATE vorta_fin.titulo_receber
SET LINHA_DIGITAVEL_BOLETO = :LINHA_DIGITAVEL
 WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER
)sql";

const char* const kSqlModoEmissao = R"sql(
select MODO_EMISSAO_DOCUMENTO_EDOC from vorta_rh.funcionario f where trim(f.username) = trim(user)
)sql";

// Keeps only the digits, in order: "05/03/2024 14:07:09" becomes "05032024140709".
std::string Digitos(const std::string& texto) {
  std::string d;
  for (char c : texto)
    if (c >= '0' && c <= '9') d += c;
  return d;
}

}  // namespace

// Control never comes back from here, and callers rely on that by going on without an else. Under
// ImpressaoBoletoPelaTelaTituloReceber the message travels in the exception; otherwise the user
// sees a dialog first and EAbort ends the run without a text of its own. That is why the handlers
// below rethrow EAbort apart from other errors.
void TF_eDocImpressaoBoleto::recusa(const std::string& Mensagem) {
  if (ImpressaoBoletoPelaTelaTituloReceber) throw Exception(Mensagem);
  MessageDlg(Mensagem, mtError, {mbOK});
  throw EAbort();
}

// Looks at the first row only and leaves the cursor on it. The empty check must come first, since
// the field reads after it need a current row.
void TF_eDocImpressaoBoleto::recusaPrimeiroTitulo(TQuery& q, bool SoSemAutorizacao) {
  if (q.IsEmpty()) recusa("Não há boletos a serem impressos!");
  q.First();
  // With SoSemAutorizacao, a first title that already carries an authorization code skips the bank
  // and account checks. The list run asks for this; the laser button passes false and always
  // checks.
  if (SoSemAutorizacao && !Trim(q.FieldByName("SUPPLIER_CODIGO_AUTORIZACAO")->AsString()).empty())
    return;
  if (q.FieldByName("CODIGO_BANCO")->IsNull())
    recusa("O título referente a nota " + q.FieldByName("nota_saida")->AsString() +
           " não esta relacionado a nenhum banco!");
  if (q.FieldByName("Conta_Corrente_Default")->IsNull())
    recusa("Não existe Conta Corrente cadastrada no título e nenhuma conta default neste banco!");
}

// Prepares gbBoleto_ for the current row and takes its number. True means the component has
// already printed the title, so the caller must skip its own PDF step; false leaves gbBoleto_
// filled and ready for GerarPDF. Seq_Titulo and the bank fields set here are the state
// GeraNossoNumero and the later steps work from.
bool TF_eDocImpressaoBoleto::NumeraTitulo(TQuery& q, int OpcaoValor, bool Laser) {
  Seq_Titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
  Codigo_Banco = q.FieldByName("CODIGO_BANCO")->AsFloat();
  Banco_Correspondente = q.FieldByName("BANCO_CORRESPONDENTE")->Value();
  conta_correspondente = q.FieldByName("SEQ_CONTA_CORRESPONDENTE")->Value();
  // The same query object serves each title, so it is closed before its parameters change and
  // opened again for this row's account.
  Q_AgenciaBoleto->Close();
  Q_AgenciaBoleto->ParamByName("SEQUENCIAL_CONTA_CORRENTE")
      .SetValue(q.FieldByName("seq_conta_corrente_default")->Value());
  Q_AgenciaBoleto->ParamByName("SEQ_CONTA_CORRESPONDENTE")
      .SetValue(q.FieldByName("seq_conta_correspondente")->Value());
  Q_AgenciaBoleto->Open();
  // Filling and checking come before GeraNossoNumero on purpose: an exception from either one, or
  // from the component and homologation checks below, ends the title before a number has been
  // drawn for it.
  PreencheBoleto(OpcaoValor, Laser);
  ConfereBoleto(q);
  const bool componente = q.FieldByName("UTILIZA_COBREBEMX")->AsFloat() == 1;
  if (componente)
    ConfereCaminhoCobreBemX();
  else if (ImpressaoBoletoPelaTelaTituloReceber)
    ConfereChaveHomologacao(*this);
  NumeroBoletoTitulo = GeraNossoNumero();
  gbBoleto_->NossoNumero = NumeroBoletoTitulo;
  // A correspondent bank takes precedence, and its account goes with it. Bank and account must be
  // switched together, or the pair given to the callback would mix one bank with another's
  // account.
  if (!Banco_Correspondente.IsNull()) {
    banco_NN = Banco_Correspondente;
    sequencial_conta = q.FieldByName("seq_conta_correspondente")->Value();
  } else {
    banco_NN = Variant(Codigo_Banco);
    sequencial_conta = q.FieldByName("seq_conta_corrente_default")->Value();
  }
  // The callback is optional and runs after the number has been drawn.
  if (AvisoFaixaNossoNumero) AvisoFaixaNossoNumero(banco_NN, sequencial_conta);
  if (!componente) return false;
  // For bank 104 the component gets the number without its first character, for example "14000123"
  // becomes "4000123". gbBoleto_->NossoNumero was set earlier and keeps the full number.
  if (Codigo_Banco == 104 && !NumeroBoletoTitulo.empty()) NumeroBoletoTitulo.erase(0, 1);
  ImprimeBoletoCobreBemX();
  return true;
}

// Without a console, or with one that is not showing, the answer is false whatever the flags. Each
// flag only says whether its tab counts: (false, true) is true only when the NFSe tab is visible.
bool TF_eDocImpressaoBoleto::consoleExibindoCom(bool NFe, bool NFSe) const {
  if (!F_eDocBoleto || !F_eDocBoleto->ConsoleExibindo()) return false;
  return (NFe && F_eDocBoleto->AbaNFeVisivel()) || (NFSe && F_eDocBoleto->AbaNFSeVisivel());
}

// Translates the console's operation into GerarBoleto's letters. Viewing from the NFSe tab gives
// origin "M", everything else origin "A". Operation "N" makes GerarBoleto notify again for a
// boleto that is already stored, while "I" reuses it silently.
bool TF_eDocImpressaoBoleto::GerenciarGeracaoBoleto(TOperacaoBoleto Operacao, bool Enviar,
                                                    bool SomenteLinhaDigitavel) {
  // The fraction of a TDateTime is the time of day, so dropping it leaves midnight of today:
  // 45000.75 becomes 45000.
  const TDateTime hoje(static_cast<double>(static_cast<long long>(Now().Value)));
  if (Operacao == opVisualizar && consoleExibindoCom(false, true))
    return GerarBoleto("M", "I", 0, hoje, "", false, Enviar, SomenteLinhaDigitavel);
  return GerarBoleto("A", Operacao == opVisualizar ? "I" : "N", 0, hoje, "", false, Enviar,
                     SomenteLinhaDigitavel);
}

// Rebuilds the query text from the template on each call, so a criterion or ordering from an
// earlier run cannot linger. Both criteria are switched off before the wanted one is switched on,
// and the ORDER BY goes on last because it must follow the whole WHERE clause.
void TF_eDocImpressaoBoleto::abreTitulos(const std::string& SQL, const std::string& Criterio,
                                         const std::string& Ordem, TDateTime DataBase,
                                         int OpcaoValor) {
  TQuery& q = *Q_Impressao_Boleto_Laser;
  q.Close();
  q.SQL.Clear();
  q.SQL.SetText(SQL);
  AtivaCriterio(&q, {"CRITERIO-00", "CRITERIO-01"}, false);
  AtivaCriterio(&q, {Criterio}, true);
  q.SQL.Add(Ordem);
  q.ParamByName("DATA_BASE").SetValue(Variant(DataBase));
  q.ParamByName("OPCAO_VALOR").SetValue(Variant(OpcaoValor));
  q.Open();
}

// Moves the cursor of titulos to the first row and opens the company queries from it. Call it
// before a loop over the titles, not inside one, or the loop would start over.
void TF_eDocImpressaoBoleto::abreParametros(TQuery& titulos) {
  titulos.First();
  Q_ParametrosFinanceiro->Close();
  Q_ParametrosFinanceiro->ParamByName("CODIGO_EMPRESA")
      .SetValue(titulos.FieldByName("codigo_empresa")->Value());
  Q_ParametrosFinanceiro->Open();
  Q_Parametros->Close();
  Q_Parametros->ParamByName("codigo_empresa")
      .SetValue(titulos.FieldByName("codigo_empresa")->Value());
  Q_Parametros->Open();
  Q_DadosCedente->Close();
  Q_DadosCedente->ParamByName("EMPRESA").SetValue(titulos.FieldByName("EMPRESA_LOCAL")->Value());
  Q_DadosCedente->Open();
}

// Each title either reuses its stored PDF or is numbered, rendered, stored and notified, and its
// path is collected for one merged print after the loop. Titles are stored in separate steps, so a
// refusal or error at a later title stops the run there without undoing the earlier ones in this
// method.
bool TF_eDocImpressaoBoleto::GerarBoleto(const std::string& Origem, const std::string& Operacao,
                                         int OpcaoValor, TDateTime DataBase,
                                         const std::string& Justificativa, bool regerar,
                                         bool Enviar, bool SomenteLinhaDigitavel) {
  bool resultado = true;
  std::vector<std::string> coletados;
  int impressosPeloComponente = 0;
  bool imprimeNoFim = false;
  VDivergenciaHomologacao = false;

  const std::string sql = consoleExibindoCom(true, true) ? sql_boleto_avulso : sql_boleto_laser;
  if (Origem == "A")
    abreTitulos(sql, "CRITERIO-01", " ORDER BY t.nota_saida, t.sequencial_titulo_receber ",
                DataBase, OpcaoValor);
  else
    abreTitulos(sql, "CRITERIO-00", " ORDER BY t.sequencial_titulo_receber ", DataBase, OpcaoValor);
  TQuery& q = *Q_Impressao_Boleto_Laser;

  recusaPrimeiroTitulo(q, true);
  // The PDF merge is linked in: nothing to install or register here.
  abreParametros(q);

  for (q.First(); !q.Eof(); q.Next()) {
    const double titulo = q.FieldByName("SEQUENCIAL_TITULO_RECEBER")->AsFloat();
    if (q.FieldByName("SITUACAO_APROVACAO")->AsString() != "A" && !SomenteLinhaDigitavel)
      recusa(
          "Atenção! Não é permitido gerar Boleto de Títulos a Receber originados de Notas de Saída não autorizada!");
    bool coleta, envia;
    // A client flagged to get no boleto at billing is left out of both the merged print and the
    // e-mail, yet the boleto is still generated and stored further down.
    if (Origem == "A" && Enviar && q.FieldByName("NAO_EMITE_BOLETO_FATURAMENTO")->AsFloat() == 1) {
      coleta = false;
      envia = false;
    } else if (FEnviaBoletoApenasSeNaoExistir == 1) {
      // This must be asked before the generation below. Afterwards the title's new row would make
      // the answer true and the fresh boleto would be left out of the print.
      coleta = imprimeNoFim = !TituloPossuiBoleto(titulo);
      envia = Enviar;
    } else {
      coleta = imprimeNoFim = true;
      envia = Enviar;
    }
    V_DadosAgenciaBoleto.clear();
    V_PostoAgencia.clear();
    V_ObservacaoBoleto.clear();
    if (!Trim(q.FieldByName("SUPPLIER_CODIGO_AUTORIZACAO")->AsString()).empty()) regerar = false;

    std::string caminho;
    if (!regerar) {
      // An empty path stands for "none stored" and for "could not be read" alike. Both fall
      // through to the generation below.
      caminho = carregarBoleto(titulo);
      if (!caminho.empty()) {
        if (Operacao == "N") {
          if (!GerarNotificacaoEnvioBoleto(titulo, envia)) {
            imprimeNoFim = false;
            resultado = false;
          } else {
            resultado = true;
          }
        } else {
          resultado = true;
        }
      }
    }
    if (regerar || caminho.empty()) {
      // Printed at once and not stored; the titles after it go on.
      if (NumeraTitulo(q, OpcaoValor, false)) {
        ++impressosPeloComponente;
        continue;
      }

      // Read after NumeraTitulo, which fills gbBoleto_ and gives it this title's number. Read
      // earlier, the line could belong to the previous title.
      const std::string linhaDigitavel = gbBoleto_->GetCodigoBarra().GetLinhaDigitavel();
      // Copy counts from 1, so at most the first 70 characters are kept.
      const std::string localPagamento = Copy(gbBoleto_->LocalPagamento, 1, 70);
      const std::vector<std::string> linhas = LinhasInstrucao();

      VDivergenciaHomologacao = false;
      try {
        // The homologation's key and history of an account in homologation
        // are kept with the boleto they were taken for, or not at all; the
        // divergences of a changed homologated account are kept as the
        // reason the title got none.
        NaTransacao(*DataModule_Library->Database1, [&] {
          if (ImpressaoBoletoPelaTelaTituloReceber) {
            ValidaHomologacaoBoleto(*this);
            VDivergenciaHomologacao = ExisteDivergenciaHomologacao();
          }
          // This return leaves only the lambda, so the transaction ends normally and the recorded
          // divergences are kept. Throwing here would undo them, which is why the exception is
          // raised after the transaction.
          if (VDivergenciaHomologacao) return;
          std::vector<std::string> texto;
          // GerarPDF fills caminho and texto. GravaBoleto then reads the file back from that path,
          // so the two calls cannot change places.
          gbBoleto_->GerarPDF("X", Origem, caminho, texto);
          GravaBoleto(caminho, Origem, texto, localPagamento, linhas, linhaDigitavel, Justificativa,
                      q.FieldByName("VALOR")->Value(), titulo);
        });
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception&) {
        resultado = false;
        throw;
      }
      // A homologated account whose configuration changed gets no boleto
      // until the change is homologated again: the title's screens record
      // the reason and the list prints the divergences.
      if (VDivergenciaHomologacao)
        throw Exception(
            "Chave inválida! Não é possível gerar o boleto porque a parametrização homologada foi alterada!");
      resultado = true;
      try {
        // Notification runs after the transaction, so a failure to queue the e-mail leaves the
        // boleto stored. Other origins pass the path just written and ignore the answer; origin
        // "A" heeds it, and a false result marks the run as failed.
        if (Origem != "A") {
          GerarNotificacaoEnvioBoleto(titulo, caminho, envia);
        } else if (!GerarNotificacaoEnvioBoleto(titulo, envia)) {
          imprimeNoFim = false;
          resultado = false;
        }
      } catch (const EAbort&) {
        throw;
      } catch (const std::exception&) {
        resultado = false;
        throw;
      }
    }
    // Paths are added in the query's order, and the merge receives them in that same order.
    if (coleta && !caminho.empty()) coletados.push_back(caminho);
  }
  // A run whose boletos the component printed has printed them: there is
  // nothing more to merge, and nothing to tell.
  if (imprimeNoFim && Faturamento == 0 && !(coletados.empty() && impressosPeloComponente > 0))
    resultado = ImprimeBoletosGerados(coletados);
  return resultado;
}

// Works on Seq_Titulo, not on a parameter, so NumeraTitulo must have set it for the current row.
std::string TF_eDocImpressaoBoleto::GeraNossoNumero() {
  // The number is the account's next and must not be lost or handed out
  // twice: it joins the caller's transaction when one is open.
  NaTransacao(*DataModule_Library->Database1, [&] {
    ExecutaSQL(kSqlGeraNossoNumero, {{"p_sequencial_titulo_receber", Variant(Seq_Titulo)}});
  });
  // The procedure returns nothing, so the number is read back from the title's row. It stays text,
  // which keeps any leading zeros.
  return BuscaValorCampo("VORTA_FIN.TITULO_RECEBER", "NUMERO_TITULO_BANCO",
                         "SEQUENCIAL_TITULO_RECEBER", Variant(Seq_Titulo))
      .AsString();
}

bool TF_eDocImpressaoBoleto::TituloPossuiBoleto(double SequencialTitulo) {
  return !AbreQuery(kSqlTituloPossuiBoleto, {{"SEQ_BOLETO", Variant(SequencialTitulo)}})->IsEmpty();
}

// Title 12345 at 05/03/2024 14:07:09 gives "Tit1234505032024140709.pdf". The stamp goes down to
// the second, so names for one title differ only from one second to the next.
std::string TF_eDocImpressaoBoleto::NomeArquivoBoleto(double SequencialTitulo) {
  return "Tit" + FormatFloat("0", SequencialTitulo) +
         Digitos(FormatDateTime("dd/mm/yyyy hh:nn:ss", Now().Value)) + ".pdf";
}

// Writes the newest stored PDF to the temporary folder and returns its path. Any error except an
// abort gives an empty string, the same as no stored boleto, so callers test only for empty.
std::string TF_eDocImpressaoBoleto::carregarBoleto(double SequencialTitulo) {
  try {
    Owned<TQuery> q =
        AbreQuery(kSqlCarregarBoleto, {{"SEQUENCIAL_TITULO_RECEBER", Variant(SequencialTitulo)}});
    if (q->IsEmpty()) return "";
    // Only the file part of the stored name is used, which puts the copy in this machine's
    // temporary folder whatever folder the name carried. A blank name gets a generated one.
    std::string nome = NomeSemPasta(Trim(q->FieldByName("NOME_ARQUIVO")->AsString()));
    if (nome.empty()) nome = NomeArquivoBoleto(SequencialTitulo);
    const std::string caminho = Folders::TempFolder() + NomeArquivoValido(nome);
    WriteFileBytes(caminho, q->FieldByName("BOLETO_IMPRESSO")->AsBytes());
    return caminho;
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return "";
  }
}

void TF_eDocImpressaoBoleto::GravaBoleto(const std::string& Caminho, const std::string& Origem,
                                         const std::vector<std::string>& Texto,
                                         const std::string& LocalPagamento,
                                         const std::vector<std::string>& Linhas,
                                         const std::string& LinhaDigitavel,
                                         const std::string& Justificativa, const Variant& Valor,
                                         double Titulo) {
  // These pairs are common to both statements. Each branch below adds just the binds its own SQL
  // names.
  std::vector<std::pair<std::string, Variant>> p = {
      {"BOLETO_IMPRESSO", Variant(ReadFileBytes(Caminho))},
      {"NOME_ARQUIVO", Variant(NomeSemPasta(Caminho))},
  };
  // The SQL names eight instruction lines, so all eight are bound whatever the boleto has. With
  // three lines, 4 to 8 are bound as empty text; lines beyond the eighth are not stored.
  for (size_t i = 0; i < 8; ++i)
    p.emplace_back("LINHA_INSTRUCAO_" + std::to_string(i + 1),
                   Variant(i < Linhas.size() ? Linhas[i] : std::string()));
  // The boleto and the title's line are one record: both or neither.
  NaTransacao(*DataModule_Library->Database1, [&] {
    // A Serasa item keeps the boleto on its own row. The return leaves the lambda, so neither the
    // insert nor the title's line update runs.
    if (ID_SERASA_PEFIN_ITEM != 0) {
      p.emplace_back("LINHA_DIGITAVEL", Variant(LinhaDigitavel));
      p.emplace_back("LOCAL_PAGAMENTO", Variant(LocalPagamento));
      p.emplace_back("ID_SERASA_PEFIN_ITEM", Variant(ID_SERASA_PEFIN_ITEM));
      ExecutaSQL(kSqlGravaBoletoSerasa, p);
      return;
    }
    std::string mensagem;
    // The break goes before each line but the first, so "a" and "b" become "a\r\nb" with none at
    // the end.
    for (size_t i = 0; i < Texto.size(); ++i) mensagem += (i ? "\r\n" : "") + Texto[i];
    p.emplace_back("SEQUENCIAL_TITULO_RECEBER", Variant(Titulo));
    p.emplace_back("ORIGEM", Variant(Origem));
    p.emplace_back("VALOR_BOLETO", Valor);
    p.emplace_back("MENSAGEM_COMPLETA", Variant(mensagem));
    p.emplace_back("JUSTIFICATIVA", Variant(Justificativa));
    ExecutaSQL(kSqlGravaBoleto, p);
    ExecutaSQL(kSqlLinhaDigitavelTitulo, {{"LINHA_DIGITAVEL", Variant(LinhaDigitavel)},
                                          {"SEQUENCIAL_TITULO_RECEBER", Variant(Titulo)}});
  });
}

// A print the printer refused is told to the clerk: only the steps before
// the hand-over answer false on their errors.
bool TF_eDocImpressaoBoleto::ImprimeBoletosGerados(const std::vector<std::string>& Boletos) {
  bool visualiza = false;
  std::string mesclado;
  try {
    // The user's row may be missing; that counts as not choosing to view, and Imprimir then
    // decides alone.
    Owned<TQuery> modo = AbreQuery(kSqlModoEmissao);
    visualiza =
        !modo->IsEmpty() && modo->FieldByName("MODO_EMISSAO_DOCUMENTO_EDOC")->AsString() == "V";
    if (Boletos.empty()) {
      // The title screen gets false and no dialog. Elsewhere the user is told, and an empty list
      // still counts as success.
      if (ImpressaoBoletoPelaTelaTituloReceber) return false;
      MessageDlg("Nenhum Boleto a Ser Impresso!", mtInformation, {mbOK});
      return true;
    }
    mesclado = MesclaPDF(Boletos, "Merge.pdf");
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return false;
  }
  if (visualiza || Imprimir == 0)
    AbreArquivo(mesclado);
  else
    ImprimeArquivo(mesclado);
  return true;
}

// Shows or prints one title without generating anything. False means there was no file to use or
// that looking for it failed; errors while opening or printing reach the caller.
bool TF_eDocImpressaoBoleto::ImprimeBoletoGerado(double SequencialTitulo, bool Visualizar) {
  std::string caminho;
  try {
    caminho = carregarBoleto(SequencialTitulo);
    if (caminho.empty()) {
      // Boletos printed by the component are not stored in the database, so their files are looked
      // up by title here. The entry alone is not enough: the file must still exist on disk.
      const auto impresso = ImpressosComponente_.find(SequencialTitulo);
      if (impresso == ImpressosComponente_.end() || !FileExists(impresso->second)) return false;
      caminho = impresso->second;
    }
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception&) {
    return false;
  }
  if (Visualizar)
    AbreArquivo(caminho);
  else
    ImprimeArquivo(caminho);
  return true;
}

}  // namespace vorta
