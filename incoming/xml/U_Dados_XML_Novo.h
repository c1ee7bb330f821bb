#pragma once
// "Dados XML": where the clerk names the supplier document to import. An
// NF-e comes by its 44-digit access key from the company's document
// manager; a CT-e from one XML file, or from the folder file whose name
// holds a given key, that file going to the backup folder once the note it
// became is saved (moverXML, called by the mapping form after its commit).
//
// The document is bound (incoming/xml/DocumentoFiscalXML.h) before anything
// else happens to it, so a broken, hostile or unknown-version text stops
// here with its message and nothing is written. An NF-e is then checked
// against the notes already entered, the company (in production) and the
// suppliers, and handed with its context to the mapping form of its layout
// generation (AbreMapeamento).
//
// The manager is asked with the company's XML-server user and password as
// HTTP basic authentication; neither reaches a message.
#include <functional>
#include <string>

#include "frame/C_Form5.h"
#include "platform/core/Variant.h"
#include "platform/db/Query.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

// What the dialog hands to a mapping form.
struct TDocumentoXMLImportado {
  std::string Especie;      // "NFE" or "CTE"
  std::string Versao;       // the layout version the document declares
  std::string Texto;        // the document's whole text
  std::string ChaveAcesso;  // as typed (an NF-e); empty for a CT-e
  Variant CodigoEmpresa;
  std::string UfEmpresa;
  double codigo_fornecedor = 0;
  std::string CNPJEmitente, CNPJDestinatario;
};

class TF_Dados_XML_Novo;

// The mapping forms live with the incoming-note screens, which build on this
// library; each one registers here, under its form name, how it opens on a
// document. A form nobody registered answers with the "not available" stop.
using TAbreMapeamento =
    std::function<void(TF_Dados_XML_Novo& Origem, const TDocumentoXMLImportado& Doc)>;
void RegistraMapeamento(const std::string& Formulario, TAbreMapeamento Abre);

class TF_Dados_XML_Novo : public TF_Single_Form5 {
 public:
  explicit TF_Dados_XML_Novo(TComponent* owner);
  ~TF_Dados_XML_Novo() override;

  TRadioGroup* RGPTIPO{};           // "NFe" (0), "CTe" (1)
  TRadioGroup* RGTipoImportacao{};  // "Arquivo" (0), "Pasta" (1)
  TLabel* lblComando{};
  TEdit* edt_ChaveAcesso{};
  TButton* b_arquivo{};
  TButton* btnImportacaoPasta{};
  TLabel* lblCaminhoBackup{};
  TEdit* edtCaminhoBackup{};
  TButton* btnCaminhoBackup{};
  TLabel* lblChaveAcesso{};
  TEdit* edtChaveAcesso{};
  TSpeedButton* B_Importa{};
  TPopupMenu* PopupMenu1{};
  TMenuItem* Importar1{};
  TOpenDialog* OpenDialog1{};
  TOpenDialog* SelecionaPasta{};  // the folder picker
  TQuery *Q_ParametrosEDoc{}, *Q_ConsultaNota{}, *Q_CNPJDestinatario{};

  Variant codEmpresa;
  std::string CNPJDestinatario;
  std::string ServerURL;
  std::string delimitador;
  bool vAtivaModoDesenvolvedor = false;
  std::string sXML;  // the text of the folder file read
  std::string CaminhoChaveAcesso, CaminhoChaveAcessoBackup, ArquivoChaveAcesso;

  // Prepares the manager's address and credentials of the company and shows
  // the dialog modally; missing settings raise before it opens.
  void ImportaXML(TObject* Sender, const Variant& CodigoEmpresa);
  // Moves the folder file the last import read to the backup folder; does
  // nothing outside CT-e folder mode.
  void moverXML();
  // The layout version the document declares; the earlier answer when it
  // declares none.
  std::string retornaVersao(const std::string& retorno, const std::string& sEspecie);
  // Raises the manager's error answer. QualquerCaixa: the marker is found
  // in any letter case, as the earlier dialog reads the answers.
  void verificaErroRetorno(const std::string& retorno, bool QualquerCaixa = false);
  // The text without accents, without the signs a file name or a tag cannot
  // carry, trimmed (the import itself reads the document as it came).
  std::string retiraCaracteres(const std::string& retorno);
  void salvarRegistro(const std::string& dir, const std::string& campo);
  std::string carregarRegistro(const std::string& campo);

  void FormCreate(TObject* Sender) override;
  void FormShow(TObject* Sender) override;
  void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift) override;
  virtual void B_ImportaClick(TObject* Sender);
  virtual void rdgTipoDocumentoClick(TObject* Sender);
  virtual void RGTipoImportacaoClick(TObject* Sender);
  virtual void b_arquivoClick(TObject* Sender);
  virtual void btnImportacaoPastaClick(TObject* Sender);
  virtual void btnCaminhoBackupClick(TObject* Sender);
  virtual void edt_ChaveAcessoExit(TObject* Sender);
  virtual void edt_ChaveAcessoKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
  virtual void edtCaminhoBackupExit(TObject* Sender);
  virtual void edtCaminhoBackupKeyDown(TObject* Sender, Word& Key, TShiftState Shift);

 protected:
  // Opens the mapping form of the document's generation ("Formulario" names
  // it) on the bound document and releases it when it closes.
  virtual void AbreMapeamento(const std::string& Formulario, const TDocumentoXMLImportado& Doc);
  // What the import does with a CT-e's text once read, and with an NF-e's
  // typed key; the earlier dialog opens its own forms from here.
  virtual void inicializaDePara(const std::string& texto, const std::string& sEspecie);
  virtual void importaNFe(const std::string& chave);
  // The NF-e's text as the manager (or, in developer mode, the local file)
  // gives it, without the "|" signs; not yet checked for an error answer.
  std::string BaixaNFe(const std::string& chave);
  std::string UfDaEmpresa();
  bool modoPasta() const;

 private:
  std::string versao_;
  std::string cnpjEmpresa_, grupo_, usuario_, senha_;
};

extern TF_Dados_XML_Novo* F_Dados_XML_Novo;

}  // namespace vorta
