#pragma once
// The notification composer. It queues e-mails in VORTA.NOTIFICACAO, one row
// per recipient entity, with the attached files as rows of
// VORTA.NOTIFICACAO_ANEXO; sending is done elsewhere (ENVIADO stays 0).
//
// Two ways in:
//   (a) interactive: gerenciarNotificacoes prepares the composer, callers add
//       attachments with adicionarAnexo and show it; the clerk picks the
//       sender, a stored text, the recipients and the files, then "&Enviar".
//   (b) service: the caller builds TNotificacoes (each with its entity's
//       tags) and calls notificar on a composer that is never shown.
//
// Texts may hold variables ("<NOME>", "<LISTA_ANEXO>") that are replaced per
// entity by the entity's tags, without regard to letter case.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "frame/C_Form5.h"
#include "platform/core/Format.h"
#include "platform/core/Variant.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

namespace vorta {

// Names, each with an object the list owns, in the order they were added.
// Names compare without regard to letter case.
template <class T>
class TListaObjetos {
 public:
  int Count() const { return static_cast<int>(items_.size()); }
  const std::string& Strings(int index) const { return items_.at(index).first; }
  T* Objects(int index) const { return items_.at(index).second.get(); }
  int IndexOf(std::string_view name) const {
    for (int i = 0; i < Count(); ++i)
      if (vorta::SameText(items_[i].first, std::string(name))) return i;
    return -1;
  }
  T* AddObject(const std::string& name, std::unique_ptr<T> object) {
    items_.emplace_back(name, std::move(object));
    return items_.back().second.get();
  }
  void Delete(int index) { items_.erase(items_.begin() + index); }
  void Clear() { items_.clear(); }

 private:
  std::vector<std::pair<std::string, std::unique_ptr<T>>> items_;
};

// A variable as written in the texts ("<LISTA_ANEXO>") and its replacement.
class TTag : public TObject {
 public:
  Variant variavel;
  Variant valor;
};

class TEntidade : public TObject {
 public:
  TEntidade();
  Variant idEntidade;
  std::unique_ptr<TListaObjetos<TTag>> ListaTags;

  // Adds the tag under its variable name. Answers false, as callers expect.
  bool adicionarTag(std::unique_ptr<TTag> Tag);
  // Adds a tag made of copies of both. Answers false.
  bool adicionarTag(const Variant& Variavel, const Variant& Valor);
  // An independent copy (tags copied too).
  std::unique_ptr<TEntidade> Copia() const;
};

class TAnexo : public TObject {
 public:
  Variant nomeArquivo;     // without folder
  Variant caminhoArquivo;  // full path
  Variant tamanhoArquivo;  // formatted size text
  Variant idEntidade;      // 0: goes to every recipient; else that entity only
};

class TNotificacoes : public TObject {
 public:
  TNotificacoes();
  Variant chave;
  Variant tabela;
  Variant remetente;
  Variant destinatario;  // addresses separated by ";"
  Variant assunto;
  Variant mensagem;
  Variant nome;
  Variant codigoEmpresa;
  Variant idProcesso;
  std::unique_ptr<TListaObjetos<TAnexo>> ListaAnexos;  // keyed by file name
  std::unique_ptr<TEntidade> Entidade;
};

using TListaEntidades = TListaObjetos<TEntidade>;  // entity id as text
using TListaNotificacoes = TListaObjetos<TNotificacoes>;

// Whether an e-mail address is acceptable: at least 8 characters, exactly
// one "@", at least one ".", no "." or "@" at either end, no "." next to the
// "@", and none of the accented letters and signs mail servers refuse.
bool EmailValido(const std::string& Email);

// The text with every occurrence of each tag's variable replaced by its
// value, without regard to letter case, tags in their list order.
std::string SubstituiVariavelMensagem(const TListaObjetos<TTag>* ListaTags,
                                      const std::string& mensagemOriginal);

class TF_Notify : public TF_Single_Form5 {
 public:
  explicit TF_Notify(TComponent* owner);
  ~TF_Notify() override;

  TSpeedButton* btnEnviar;
  TPanel* pnlRemetente;
  TLabel* lblRemetente;
  TDBLookupComboBox* cmbRemetente;
  TLabel* lblAssunto;
  TEdit* edtAssunto;
  TSpeedButton* btnLocalizarAssunto;
  TLabel* lblMensagem;
  TMemo* meMensagens;
  TGroupBox* gbDestinatarios;
  TcxGrid* grdDestinatario;
  TcxGridDBTableView* grdDestinatarioDBTableView1;
  TcxGridDBColumn* grdDestinatarioSELECIONADO;
  TcxGridDBColumn* grdDestinatarioCODIGO_CLIENTE;
  TcxGridDBColumn* grdDestinatarioRAZAO_SOCIAL;
  TcxGridDBColumn* grdDestinatarioEMAIL;
  TPanel* pnlBotoesDestinatario;
  TSpeedButton* btnEmailDestinatario;
  TSpeedButton* b_SelecionarTodos;
  TSpeedButton* b_DesmarcarTodos;
  TSpeedButton* b_InverterSelecao;
  TPanel* pnlAnexo;
  TListView* lvAnexos;
  TSpeedButton* btnAnexarArquivo;
  TSpeedButton* btnRemoverAnexo;
  TOpenDialog* opdCaminhoDocumento;

  TQuery* qryDestinatario;
  TDataSource* dsDestinatario;
  TQuery* qryRemetente;
  TDataSource* dsRemetente;
  TQuery* qryEntidade;
  TQuery* qryInserirNotificacoes;
  TQuery* qryInserirAnexoNotificacao;
  TQuery* qryLocalizaEmailEntidade;
  TQuery* qryInserirEmailEntidade;

  double idProcesso = 0;
  double codigoEmpresa = 0;
  std::string vTabela;
  // The caller's entities (not owned), by entity id as text.
  TListaEntidades* ListaEntidades = nullptr;
  std::unique_ptr<TListaObjetos<TAnexo>> listaAnexos;
  std::unique_ptr<TListaNotificacoes> listaNotificacoes;
  TNotificacoes* notificacoes = nullptr;  // the one being built

  // How many notifications the last notificar could not write completely
  // (the row, or one of its attachments).
  int falhasNotificacao = 0;

  // Prepares the composer before it is shown.
  void gerenciarNotificacoes(const std::string& tabela, TListaEntidades* ListaEntidade,
                             bool vExibiListaAnexos, double vCodigoEmpresa, double idTipoProcesso);
  // Adds a copy of the attachment, bound to idEntidade; false (after a
  // warning) when a file of that name is already attached.
  bool adicionarAnexo(const TAnexo& Anexo, const Variant& idEntidade);
  // Writes the notifications, each in its own committed block. True only
  // when every notification and every attachment was written; each failure
  // is reported and counted in falhasNotificacao, and the others go on.
  bool notificar(TListaNotificacoes& pListaNotificacoes);
  // Checks the notifications; false after the first problem, which it reports.
  bool validarListaDeEmail(TListaNotificacoes& pListaNotificacoes);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormDestroy(TObject* Sender) override;
  virtual void btnEnviarClick(TObject* Sender);
  virtual void btnLocalizarAssuntoClick(TObject* Sender);
  virtual void btnEmailDestinatarioClick(TObject* Sender);
  virtual void b_SelecionarTodosClick(TObject* Sender);
  virtual void b_DesmarcarTodosClick(TObject* Sender);
  virtual void b_InverterSelecaoClick(TObject* Sender);
  virtual void btnAnexarArquivoClick(TObject* Sender);
  virtual void btnRemoverAnexoClick(TObject* Sender);
  virtual void lvAnexosDblClick(TObject* Sender);

 private:
  // The e-mail kind of the process: "FI" for 1, "CP" for 2, else Outro.
  std::string TipoEmailProcesso(const std::string& Outro) const;
  void cadastrarEmails(TListaNotificacoes& pListaNotificacoes);
  void MarcaDestinatarios(int Modo);
  void MostraAnexo(const TAnexo& Anexo);
  // The search dialog this composer created, to forget it when freed.
  TComponent* pesquisaCriada_ = nullptr;
};

extern TF_Notify* F_Notify;

}  // namespace vorta
